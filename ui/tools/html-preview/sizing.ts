import type { PreviewSize, Side } from './devices';

export const MIN_SIDE = 200;
export const MAX_SIDE = 3840;
export const ZOOMS = [50, 75, 100, 125, 150, 200] as const;

/** Room the frame leaves around itself inside the pane. */
const PANE_GAP_X = 36;
const PANE_GAP_Y = 24;
const MIN_ZOOM = 0.02;

export interface PaneSize {
  width: number;
  height: number;
}

/** The zoom factor: the chosen percentage, or the scale that fits the set sides into the pane. */
export function zoomFactor(size: PreviewSize, zoom: number | null, pane: PaneSize): number {
  if (zoom !== null) return zoom / 100;
  let fit = 1;
  if (size.width !== null) fit = Math.min(fit, (pane.width - PANE_GAP_X) / size.width);
  if (size.height !== null) fit = Math.min(fit, (pane.height - PANE_GAP_Y) / size.height);
  return Math.max(fit, MIN_ZOOM);
}

/** What a typed field becomes: empty is Auto, anything else is capped at the largest side. */
export function typedSide(text: string): Side {
  if (text.trim() === '') return null;
  const value = Number(text);
  if (!Number.isFinite(value)) return null;
  return Math.min(value, MAX_SIDE);
}

/** What a side becomes when its field is left: a whole number within the allowed range. */
export function settledSide(side: Side): Side {
  return side === null ? null : clampSide(side);
}

export function clampSide(value: number): number {
  return Math.min(MAX_SIDE, Math.max(MIN_SIDE, Math.round(value)));
}

/** The width after a drag of the handle; the frame is centred, so the edge moves half as far. */
export function draggedWidth(startWidth: number, movedPixels: number, zoom: number): number {
  return clampSide(startWidth + (2 * movedPixels) / zoom);
}

/** The width after an arrow key on the handle. */
export function steppedWidth(width: number, direction: 1 | -1, large: boolean): number {
  return clampSide(width + direction * (large ? 50 : 10));
}

export function sizeText({ width, height }: PreviewSize): string {
  if (width === null && height === null) return 'Fills the pane';
  return `${width ?? 'Auto'} × ${height ?? 'Auto'}`;
}
