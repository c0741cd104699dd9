import type { EncodeOptions, ImageFormat } from '../../lib/image';
import type { FormatChoice } from './formats';

export type ResizeMethod = 'lanczos3' | 'mitchell' | 'catrom' | 'triangle';

export const RESIZE_METHODS: readonly { value: ResizeMethod; label: string; number: number }[] = [
  { value: 'lanczos3', label: 'Lanczos3 (sharpest)', number: 3 },
  { value: 'mitchell', label: 'Mitchell', number: 2 },
  { value: 'catrom', label: 'Catmull-Rom', number: 1 },
  { value: 'triangle', label: 'Triangle (bilinear)', number: 0 },
];

export const RESIZE_PRESETS = [100, 75, 50, 33.33, 25] as const;
export const MAX_SIDE = 16384;

export interface ResizeSettings {
  enabled: boolean;
  method: ResizeMethod;
  percent: number;
  width: number | null;
  height: number | null;
  keepAspect: boolean;
  premultiply: boolean;
  linearRGB: boolean;
}

export interface PaletteSettings {
  enabled: boolean;
  colors: number;
  dithering: boolean;
}

export interface CompressionSettings {
  format: FormatChoice;
  quality: number;
  resize: ResizeSettings;
  palette: PaletteSettings;
}

export const DEFAULT_SETTINGS: CompressionSettings = {
  format: 'original',
  quality: 82,
  resize: {
    enabled: false,
    method: 'lanczos3',
    percent: 100,
    width: null,
    height: null,
    keepAspect: true,
    premultiply: true,
    linearRGB: true,
  },
  palette: { enabled: false, colors: 256, dithering: true },
};

/** A typed side: rounded and held to 1–16384; what is not a number counts as 1. */
export function clampSide(value: number): number {
  const rounded = Math.round(value);
  return Number.isFinite(rounded) ? Math.min(MAX_SIDE, Math.max(1, rounded)) : 1;
}

/** The target size: the custom size when both sides are set, else the source size × percent. */
export function resizeTarget(resize: ResizeSettings, width: number, height: number): { width: number; height: number } {
  if (resize.width !== null && resize.height !== null) {
    return { width: clampSide(resize.width), height: clampSide(resize.height) };
  }
  return { width: clampSide((width * resize.percent) / 100), height: clampSide((height * resize.percent) / 100) };
}

/** The encoder's options for one image of the given size. */
export function encodeOptions(settings: CompressionSettings, format: ImageFormat, width: number, height: number): EncodeOptions {
  const { resize, palette } = settings;
  const method = RESIZE_METHODS.find((entry) => entry.value === resize.method)?.number ?? 3;
  return {
    format,
    quality: settings.quality,
    resize: resize.enabled
      ? { ...resizeTarget(resize, width, height), method, premultiply: resize.premultiply, linearRGB: resize.linearRGB }
      : undefined,
    palette: palette.enabled ? { colors: palette.colors, dithering: palette.dithering } : undefined,
  };
}

/**
 * What typing a value into the width or height field does: blank is ignored (null), otherwise
 * the value is rounded and clamped and the other side follows the source's aspect ratio when
 * it is kept, else stays as shown.
 */
export function typedSize(
  side: 'width' | 'height',
  text: string,
  source: { width: number; height: number },
  shown: { width: number; height: number },
  keepAspect: boolean,
): { width: number; height: number } | null {
  if (text.trim() === '') return null;
  const value = clampSide(Number(text));
  if (side === 'width') {
    const height = keepAspect ? clampSide((value * source.height) / source.width) : shown.height;
    return { width: value, height };
  }
  const width = keepAspect ? clampSide((value * source.width) / source.height) : shown.width;
  return { width, height: value };
}
