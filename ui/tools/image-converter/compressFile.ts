import { drawToCanvas, FORMAT_MIME, loadImageFile, readCanvasPixels, releaseCanvas, type ImageFormat, type PixelEncoder } from '../../lib/image';
import { effectiveFormat } from './formats';
import { encodeOptions, type CompressionSettings } from './settings';

export const UNSUPPORTED_FORMAT = 'This image format is not supported yet.';

export interface Compressed {
  blob: Blob;
  format: ImageFormat;
  width: number;
  height: number;
}

/** Compresses one file with the settings; failures carry the message to show. */
export async function compressFile(file: File, settings: CompressionSettings, encoder: PixelEncoder): Promise<Compressed> {
  const format = effectiveFormat(settings.format, file.type);
  if (!format) throw new Error(UNSUPPORTED_FORMAT);
  let image: HTMLImageElement;
  try {
    image = await loadImageFile(file);
  } catch {
    throw new Error(`Couldn't load ${file.name}.`);
  }
  // Canvas failures keep their own message; everything after is the compression's.
  const canvas = drawToCanvas(image, format === 'jpeg');
  image.src = '';
  try {
    const options = encodeOptions(settings, format, canvas.width, canvas.height);
    const result = await encoder.encode(() => readCanvasPixels(canvas), options);
    return { blob: new Blob([result.bytes as Uint8Array<ArrayBuffer>], { type: FORMAT_MIME[format] }), format, width: result.width, height: result.height };
  } catch (error) {
    console.error('Failed to compress the image:', error);
    throw new Error(`Couldn't compress ${file.name}.`, { cause: error });
  } finally {
    releaseCanvas(canvas);
  }
}
