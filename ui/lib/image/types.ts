/** Formats the encoder writes. */
export type ImageFormat = 'jpeg' | 'png' | 'webp' | 'avif';

/** RGBA pixels, four bytes a pixel, row by row. */
export interface Pixels {
  data: Uint8Array | Uint8ClampedArray;
  width: number;
  height: number;
}

export interface ResizeRequest {
  width: number;
  height: number;
  /** The resize codec's method number: 0 triangle, 1 Catmull-Rom, 2 Mitchell, 3 Lanczos3. */
  method: number;
  premultiply: boolean;
  linearRGB: boolean;
}

export interface PaletteRequest {
  colors: number;
  dithering: boolean;
}

export interface EncodeOptions {
  format: ImageFormat;
  /** 1–100; PNG ignores it. */
  quality: number;
  resize?: ResizeRequest;
  palette?: PaletteRequest;
}

export interface EncodedImage {
  bytes: Uint8Array;
  width: number;
  height: number;
}

export const FORMAT_MIME: Record<ImageFormat, string> = {
  jpeg: 'image/jpeg',
  png: 'image/png',
  webp: 'image/webp',
  avif: 'image/avif',
};
