// A diagram's SVG drawn into a PNG: twice its size for sharp text on dense screens,
// scaled down so that no side passes 8192 pixels (the canvas limit of the engines).
export const PNG_NO_CANVAS = 'This window cannot draw a PNG.';
export const PNG_FAILED = 'The PNG could not be created.';
const MAX_SIDE = 8192;

export interface PngSize {
  width: number;
  height: number;
  scale: number;
}

export function pngSize(width: number, height: number, scale = 2): PngSize {
  const fitted = Math.min(scale, MAX_SIDE / width, MAX_SIDE / height);
  return {
    width: Math.max(1, Math.round(width * fitted)),
    height: Math.max(1, Math.round(height * fitted)),
    scale: fitted,
  };
}

export type PngResult = { ok: true; png: Blob } | { ok: false; message: string };

export interface DrawableDiagram {
  svg: string;
  width: number;
  height: number;
}

function loadImage(address: string): Promise<HTMLImageElement> {
  return new Promise((resolve, reject) => {
    const image = new Image();
    image.onload = () => resolve(image);
    image.onerror = () => reject(new Error('The SVG did not load as an image.'));
    image.src = address;
  });
}

export async function toPng(diagram: DrawableDiagram, scale = 2, background = '#ffffff'): Promise<PngResult> {
  const size = pngSize(diagram.width, diagram.height, scale);
  const canvas = document.createElement('canvas');
  canvas.width = size.width;
  canvas.height = size.height;
  const context = canvas.getContext('2d');
  if (!context) return { ok: false, message: PNG_NO_CANVAS };
  try {
    const image = await loadImage(`data:image/svg+xml;charset=utf-8,${encodeURIComponent(diagram.svg)}`);
    context.fillStyle = background;
    context.fillRect(0, 0, size.width, size.height);
    context.drawImage(image, 0, 0, size.width, size.height);
    const png = await new Promise<Blob | null>((resolve) => canvas.toBlob(resolve, 'image/png'));
    if (!png) return { ok: false, message: PNG_FAILED };
    return { ok: true, png };
  } catch (error) {
    console.error('Failed to draw the diagram as a PNG:', error);
    return { ok: false, message: PNG_FAILED };
  }
}
