// Texts the converter shows beside its images. Its size text is its own, not the shared
// byte-size text: "Bytes", up to two decimals with trailing zeros dropped.
import type { ImageFormat } from '../../lib/image';

const UNITS = ['Bytes', 'KB', 'MB', 'GB'] as const;

export function sizeText(bytes: number): string {
  if (bytes === 0) return '0 Bytes';
  let unit = 0;
  // Integer comparison, not logarithms: 1024 ** n is exact, a logarithm near a boundary is not.
  while (unit < UNITS.length - 1 && bytes >= 1024 ** (unit + 1)) unit++;
  const value = Number((bytes / 1024 ** unit).toFixed(2));
  return `${value} ${UNITS[unit]}`;
}

/** Percent saved, rounded as Math.round does (halves up); 0 when the old size is 0. */
export function savingsPercent(oldSize: number, newSize: number): number {
  if (oldSize === 0) return 0;
  return Math.round((1 - newSize / oldSize) * 100);
}

export function savingsText(percent: number): string {
  return percent >= 0 ? `${percent}% smaller` : `${Math.abs(percent)}% larger`;
}

export function formatText(format: ImageFormat): string {
  return format.toUpperCase();
}
