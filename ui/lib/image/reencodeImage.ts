// Writes an image anew from its decoded pixels, upright, as JPG, PNG, WebP or AVIF.
// Nothing of the original file's metadata survives: the new file is encoded from
// pixels alone. The system encoders come first; WebP where the system cannot write
// it, and AVIF always, go through the view's pixel encoder (its encoding worker).
import type { PixelEncoder } from './encodePixels';
import { readCanvasPixels, releaseCanvas } from './canvas';
import { FORMAT_MIME, type ImageFormat } from './types';

export const DECODE_FAILED = 'Could not decode this image.';
export const CANVAS_FAILED = 'Could not prepare the image canvas.';
const ENCODE_FAILED: Record<'jpeg' | 'png', string> = {
  jpeg: 'Could not encode the image as JPG.',
  png: 'Could not encode the image as PNG.',
};

type Drawable = ImageBitmap | HTMLImageElement;

// Decoded with its EXIF orientation applied, so the pixels come out upright.
async function decodeUpright(file: Blob): Promise<Drawable> {
  if (typeof createImageBitmap === 'function') {
    try {
      return await createImageBitmap(file, { imageOrientation: 'from-image' });
    } catch {
      // A decoder without that option, or without this format: the plain picture below.
    }
  }
  const address = URL.createObjectURL(file);
  try {
    const image = new Image();
    image.src = address;
    await image.decode();
    return image;
  } catch {
    throw new Error(DECODE_FAILED);
  } finally {
    URL.revokeObjectURL(address);
  }
}

function sizeOf(drawable: Drawable): { width: number; height: number } {
  return drawable instanceof HTMLImageElement
    ? { width: drawable.naturalWidth, height: drawable.naturalHeight }
    : { width: drawable.width, height: drawable.height };
}

function toBlob(canvas: HTMLCanvasElement, type: string, quality: number): Promise<Blob | null> {
  return new Promise((resolve) => canvas.toBlob(resolve, type, quality));
}

/** The bytes of a new file in `format`; `quality` 1 to 100 (PNG ignores it). */
export async function reencodeImage(file: Blob, format: ImageFormat, quality: number, encoder: PixelEncoder): Promise<Uint8Array> {
  const drawable = await decodeUpright(file);
  const { width, height } = sizeOf(drawable);
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  const context = canvas.getContext('2d', { willReadFrequently: true });
  if (!context || width === 0 || height === 0) throw new Error(CANVAS_FAILED);
  try {
    if (format === 'jpeg') {
      context.fillStyle = '#ffffff';
      context.fillRect(0, 0, width, height);
    }
    context.drawImage(drawable, 0, 0);
    if (drawable instanceof ImageBitmap) drawable.close();
    const q = Math.min(100, Math.max(1, Math.round(quality)));
    if (format === 'jpeg' || format === 'png') {
      const blob = await toBlob(canvas, FORMAT_MIME[format], q / 100);
      if (!blob) throw new Error(ENCODE_FAILED[format]);
      return new Uint8Array(await blob.arrayBuffer());
    }
    if (format === 'webp') {
      const blob = await toBlob(canvas, FORMAT_MIME.webp, q / 100);
      if (blob && blob.type === FORMAT_MIME.webp) return new Uint8Array(await blob.arrayBuffer());
    }
    const encoded = await encoder.encode(() => readCanvasPixels(canvas), { format, quality: q });
    return encoded.bytes;
  } finally {
    releaseCanvas(canvas);
  }
}
