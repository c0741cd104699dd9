import { loadEncoder, loadQuantizer, loadResize } from './codecs';
import type { EncodedImage, EncodeOptions, PaletteRequest, Pixels, ResizeRequest } from './types';

function clamp(value: number, low: number, high: number): number {
  return Math.min(high, Math.max(low, value));
}

async function resizePixels(pixels: Pixels, request: ResizeRequest): Promise<Pixels> {
  const width = Math.max(1, Math.round(request.width));
  const height = Math.max(1, Math.round(request.height));
  if (width === pixels.width && height === pixels.height) return pixels;
  const resize = await loadResize();
  const data = resize(
    new Uint8Array(pixels.data.buffer, pixels.data.byteOffset, pixels.data.byteLength),
    pixels.width,
    pixels.height,
    width,
    height,
    request.method,
    request.premultiply,
    request.linearRGB,
  );
  return { data, width, height };
}

async function reducePalette(pixels: Pixels, request: PaletteRequest): Promise<Pixels> {
  const { utils, buildPaletteSync, applyPaletteSync } = await loadQuantizer();
  const colors = clamp(Math.round(request.colors), 2, 256);
  const source = utils.PointContainer.fromUint8Array(
    new Uint8Array(pixels.data.buffer, pixels.data.byteOffset, pixels.data.byteLength),
    pixels.width,
    pixels.height,
  );
  const palette = buildPaletteSync([source], {
    colorDistanceFormula: 'euclidean-bt709',
    paletteQuantization: 'wuquant',
    colors,
  });
  const mapped = applyPaletteSync(source, palette, {
    colorDistanceFormula: 'euclidean-bt709',
    imageQuantization: request.dithering ? 'floyd-steinberg' : 'nearest',
  });
  return { data: mapped.toUint8Array(), width: pixels.width, height: pixels.height };
}

/** Resizes, reduces the palette and encodes, each step only when asked for. */
export async function processPixels(pixels: Pixels, options: EncodeOptions): Promise<EncodedImage> {
  let current = pixels;
  if (options.resize) current = await resizePixels(current, options.resize);
  if (options.palette) current = await reducePalette(current, options.palette);
  const encode = await loadEncoder(options.format);
  const data = new Uint8ClampedArray(current.data.buffer as ArrayBuffer, current.data.byteOffset, current.data.byteLength);
  const bytes = await encode(new ImageData(data, current.width, current.height), options.quality);
  if (!bytes || bytes.byteLength === 0) throw new Error(`The ${options.format.toUpperCase()} encoder failed.`);
  return { bytes: new Uint8Array(bytes), width: current.width, height: current.height };
}
