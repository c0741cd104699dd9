export { processPixels } from './processPixels';
export { PixelEncoder, usePixelEncoder } from './encodePixels';
export { ENCODING_FAILED } from './encodeProtocol';
export { loadImageFile, drawToCanvas, readCanvasPixels, releaseCanvas, CANVAS_UNAVAILABLE, PIXELS_UNREADABLE } from './canvas';
export {
  FORMAT_MIME,
  type ImageFormat,
  type Pixels,
  type ResizeRequest,
  type PaletteRequest,
  type EncodeOptions,
  type EncodedImage,
} from './types';
export { reencodeImage, DECODE_FAILED, CANVAS_FAILED } from './reencodeImage';
