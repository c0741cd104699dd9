// The recent colours list in local storage: newest first, at most 8, no repeats.
import { readStored, writeStored } from '../../lib/storage';

export const RECENT_KEY = 'brambix-color-recent-v1';
export const RECENT_MAX = 8;

/** Keeps only texts that `isColor` accepts, first occurrence wins, at most 8. */
export function sanitizeRecent(stored: string | null, isColor: (text: string) => boolean): string[] {
  if (stored === null) return [];
  let parsed: unknown;
  try {
    parsed = JSON.parse(stored);
  } catch {
    return [];
  }
  if (!Array.isArray(parsed)) return [];
  const kept: string[] = [];
  for (const entry of parsed)
    if (typeof entry === 'string' && !kept.includes(entry) && isColor(entry)) kept.push(entry);
  return kept.slice(0, RECENT_MAX);
}

export function readRecent(isColor: (text: string) => boolean): string[] {
  return sanitizeRecent(readStored(RECENT_KEY), isColor);
}

/** The list with `hexa` moved to the front, saved. */
export function commitRecent(list: readonly string[], hexa: string): string[] {
  const next = [hexa, ...list.filter((entry) => entry !== hexa)].slice(0, RECENT_MAX);
  writeStored(RECENT_KEY, JSON.stringify(next));
  return next;
}
