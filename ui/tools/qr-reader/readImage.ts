// An image file to RGBA pixels for decoding: scaled so that the longer side is at
// most 2000 pixels, drawn on white so that transparent areas read as white.

export const MAX_SIDE = 2000;
export const UNREADABLE = 'Could not read this image. Use a PNG, JPEG, GIF, WebP, or BMP file.';
export const NO_PIXELS = 'This image has no pixels.';
export const NO_CANVAS = 'Could not prepare the image for decoding.';

export function decodeSize(width: number, height: number): { width: number; height: number } {
  const longer = Math.max(width, height);
  if (longer <= MAX_SIDE) return { width, height };
  const factor = MAX_SIDE / longer;
  return { width: Math.max(1, Math.round(width * factor)), height: Math.max(1, Math.round(height * factor)) };
}

export type Pixels = { ok: true; data: Uint8ClampedArray; width: number; height: number } | { ok: false; message: string };

function loadImage(url: string): Promise<HTMLImageElement | null> {
  return new Promise((resolve) => {
    const image = new Image();
    image.onload = () => resolve(image);
    image.onerror = () => resolve(null);
    image.src = url;
  });
}

export async function readPixels(url: string): Promise<Pixels> {
  const image = await loadImage(url);
  if (!image) return { ok: false, message: UNREADABLE };
  const { width, height } = decodeSize(image.naturalWidth, image.naturalHeight);
  if (width === 0 || height === 0) return { ok: false, message: NO_PIXELS };
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  const context = canvas.getContext('2d', { willReadFrequently: true });
  if (!context) return { ok: false, message: NO_CANVAS };
  context.fillStyle = '#ffffff';
  context.fillRect(0, 0, width, height);
  context.drawImage(image, 0, 0, width, height);
  return { ok: true, data: context.getImageData(0, 0, width, height).data, width, height };
}
