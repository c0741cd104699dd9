// Image simulation: the checks on an opened file, the scaled pixels, and the run
// in 200,000-pixel slices with a yield to the interface between them.
import type { Core } from '../../lib/core/loadCore';
import { colorPaletteCore } from './colorPaletteCore';

export const MAX_IMAGE_BYTES = 20 * 1024 * 1024;
export const MAX_IMAGE_PIXELS = 40_000_000;
export const MAX_IMAGE_SIDE = 1600;
export const SLICE_PIXELS = 200_000;

export const NOT_AN_IMAGE = 'Choose an image file, such as a PNG, JPEG, or WebP.';
export const TOO_LARGE = 'This image is larger than 20 MB. Choose a smaller file.';
export const UNREADABLE = 'Cannot read this image. It may be damaged or in an unsupported format.';
export const TOO_MANY_PIXELS = 'This image has too many pixels (limit 40 megapixels). Resize it and try again.';
export const NO_SURFACE = 'This system cannot draw the image.';

export function scaledSize(width: number, height: number): { width: number; height: number } {
  const factor = Math.min(1, MAX_IMAGE_SIDE / Math.max(width, height));
  return { width: Math.max(1, Math.round(width * factor)), height: Math.max(1, Math.round(height * factor)) };
}

export type LoadedPixels = { ok: true; image: ImageData } | { ok: false; message: string };

export async function loadImagePixels(file: File): Promise<LoadedPixels> {
  if (!file.type.startsWith('image/')) return { ok: false, message: NOT_AN_IMAGE };
  if (file.size > MAX_IMAGE_BYTES) return { ok: false, message: TOO_LARGE };
  const url = URL.createObjectURL(file);
  try {
    const element = await new Promise<HTMLImageElement | null>((resolve) => {
      const image = new Image();
      image.onload = () => resolve(image);
      image.onerror = () => resolve(null);
      image.src = url;
    });
    if (!element || element.naturalWidth === 0 || element.naturalHeight === 0) return { ok: false, message: UNREADABLE };
    if (element.naturalWidth * element.naturalHeight > MAX_IMAGE_PIXELS) return { ok: false, message: TOO_MANY_PIXELS };
    const { width, height } = scaledSize(element.naturalWidth, element.naturalHeight);
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const context = canvas.getContext('2d', { willReadFrequently: true });
    if (!context) return { ok: false, message: NO_SURFACE };
    context.drawImage(element, 0, 0, width, height);
    return { ok: true, image: context.getImageData(0, 0, width, height) };
  } finally {
    URL.revokeObjectURL(url);
  }
}

const nextTask = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

/** The simulated copy, or null when `cancelled()` turned true between slices or the core failed. */
export async function simulateImage(core: Core, image: ImageData, type: string, severity: number, cancelled: () => boolean): Promise<ImageData | null> {
  const source = image.data;
  const out = new Uint8ClampedArray(source.length);
  const slice = SLICE_PIXELS * 4;
  for (let at = 0; at < source.length; at += slice) {
    if (cancelled()) return null;
    const part = source.subarray(at, Math.min(source.length, at + slice));
    const result = colorPaletteCore(core).simulatePixels(new Uint8Array(part.buffer, part.byteOffset, part.length), type, severity);
    if (!result) return null;
    out.set(result, at);
    await nextTask();
  }
  return cancelled() ? null : new ImageData(out, image.width, image.height);
}
