// The editor's arithmetic: crop from a drag, the output size that follows a crop, the checks
// before rendering.
import { MAX_SIDE } from './settings';

export interface Rect {
  x: number;
  y: number;
  width: number;
  height: number;
}

export interface Size {
  width: number;
  height: number;
}

export type SizeMode = 'percent' | 'width' | 'height';
export type Rotation = 0 | 90 | 180 | 270;

export const MAX_PIXELS = 32_000_000;

function span(a: number, b: number, side: number): [number, number] {
  const low = Math.min(a, b);
  const high = Math.max(a, b);
  const start = Math.min(side - 1, Math.max(0, Math.floor(low * side)));
  const length = Math.max(1, Math.min(side - start, Math.ceil(high * side) - start));
  return [start, length];
}

/** The crop spanned by two pointer positions given as fractions 0–1 of the shown image. */
export function cropFromFractions(from: { x: number; y: number }, to: { x: number; y: number }, source: Size): Rect {
  const [x, width] = span(from.x, to.x, source.width);
  const [y, height] = span(from.y, to.y, source.height);
  return { x, y, width, height };
}

/** Output size for a crop when the lock is on, by the size mode. */
export function outputForCrop(crop: Rect, mode: SizeMode, output: Size, scale: number): Size {
  if (mode === 'width') return { width: output.width, height: Math.max(1, Math.round((output.width * crop.height) / crop.width)) };
  if (mode === 'height') return { width: Math.max(1, Math.round((output.height * crop.width) / crop.height)), height: output.height };
  return scaledCrop(crop, scale);
}

/** Both sides at the percentage of the crop. */
export function scaledCrop(crop: Rect, percent: number): Size {
  return { width: Math.round((crop.width * percent) / 100), height: Math.round((crop.height * percent) / 100) };
}

/** The scale shown outside percent mode, to one decimal. */
export function shownScale(outputWidth: number, cropWidth: number): number {
  return Math.round((outputWidth / cropWidth) * 1000) / 10;
}

/** The result canvas's size: the output size, sides swapped for a quarter turn. */
export function rotatedSize(output: Size, rotation: number): Size {
  return rotation % 180 === 0 ? output : { width: output.height, height: output.width };
}

/** Why the edit cannot be rendered, or null. */
export function editProblem(crop: Rect, output: Size, rotation: number, source: Size): string | null {
  const numbers = [crop.x, crop.y, crop.width, crop.height, output.width, output.height];
  if (!numbers.every(Number.isInteger)) return 'Use whole pixels for crop and output dimensions.';
  if (crop.x < 0 || crop.y < 0 || crop.width < 1 || crop.height < 1 || crop.x + crop.width > source.width || crop.y + crop.height > source.height) {
    return 'Crop must stay inside the original image and contain at least one pixel.';
  }
  const sideOk = (side: number) => side >= 1 && side <= MAX_SIDE;
  if (!sideOk(output.width) || !sideOk(output.height) || output.width * output.height > MAX_PIXELS) {
    return 'Output must be 1–16,384 pixels per side and at most 32 megapixels.';
  }
  if (rotation % 90 !== 0) return 'Rotation must be a quarter turn.';
  return null;
}
