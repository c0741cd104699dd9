// Canvas helpers shared by the image tools: decode a file, draw it, read its pixels back.
import type { Pixels } from './types';

export const CANVAS_UNAVAILABLE = 'Your browser could not prepare the image canvas.';
export const PIXELS_UNREADABLE = 'Could not read the image pixels.';

/** Decodes a file into an image element; the object URL is released once decoded or failed. */
export async function loadImageFile(file: Blob): Promise<HTMLImageElement> {
  const address = URL.createObjectURL(file);
  try {
    const image = new Image();
    image.decoding = 'async';
    image.src = address;
    await image.decode();
    return image;
  } finally {
    URL.revokeObjectURL(address);
  }
}

/** A canvas of the image's natural size with the image drawn on it, white underneath when asked. */
export function drawToCanvas(image: HTMLImageElement, whiteBackground: boolean): HTMLCanvasElement {
  const canvas = document.createElement('canvas');
  canvas.width = image.naturalWidth;
  canvas.height = image.naturalHeight;
  const context = canvas.getContext('2d', { willReadFrequently: true });
  if (!context) throw new Error(CANVAS_UNAVAILABLE);
  if (whiteBackground) {
    context.fillStyle = '#ffffff';
    context.fillRect(0, 0, canvas.width, canvas.height);
  }
  context.drawImage(image, 0, 0);
  return canvas;
}

/** The canvas's RGBA pixels. */
export function readCanvasPixels(canvas: HTMLCanvasElement): Pixels {
  try {
    const context = canvas.getContext('2d');
    if (!context) throw new Error(PIXELS_UNREADABLE);
    const image = context.getImageData(0, 0, canvas.width, canvas.height);
    return { data: image.data, width: image.width, height: image.height };
  } catch {
    throw new Error(PIXELS_UNREADABLE);
  }
}

/** Lets the browser drop a canvas's pixel store at once rather than at the next collection. */
export function releaseCanvas(canvas: HTMLCanvasElement): void {
  canvas.width = 0;
  canvas.height = 0;
}
