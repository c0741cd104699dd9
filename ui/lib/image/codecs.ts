// Each codec is imported on first use and kept: the dynamic import caches the module, and the
// codec packages keep their compiled instance once initialised. A failed import is forgotten so
// the next use tries again. Only the encoders are imported: the decoders are never needed here.
import { loadOnce } from '../async/loadOnce';
import type { ImageFormat } from './types';

type Encode = (image: ImageData, quality: number) => Promise<ArrayBuffer | undefined>;

const encoders: Record<ImageFormat, () => Promise<Encode>> = {
  // Lossless: the quality does not apply. Level 2 without interlacing keeps encoding quick.
  png: loadOnce(async () => {
    const { default: optimise } = await import('@jsquash/oxipng/optimise.js');
    return (image) => optimise(image, { level: 2, interlace: false, optimiseAlpha: false });
  }),
  jpeg: loadOnce(async () => {
    const { default: encode } = await import('@jsquash/jpeg/encode.js');
    return (image, quality) => encode(image, { quality });
  }),
  webp: loadOnce(async () => {
    const { default: encode } = await import('@jsquash/webp/encode.js');
    return (image, quality) => encode(image, { quality });
  }),
  avif: loadOnce(async () => {
    const { default: encode } = await import('@jsquash/avif/encode.js');
    return (image, quality) => encode(image, { quality, speed: 6 });
  }),
};

export function loadEncoder(format: ImageFormat): Promise<Encode> {
  return encoders[format]();
}

type Resize = (
  data: Uint8Array,
  width: number,
  height: number,
  targetWidth: number,
  targetHeight: number,
  method: number,
  premultiply: boolean,
  linearRGB: boolean,
) => Uint8ClampedArray;

// The resize module's own entry takes method names; its compiled core takes the method number.
export const loadResize = loadOnce(async (): Promise<Resize> => {
  const module = await import('@jsquash/resize/lib/resize/pkg/squoosh_resize.js');
  await module.default();
  return module.resize;
});

export const loadQuantizer = loadOnce(() => import('image-q'));
