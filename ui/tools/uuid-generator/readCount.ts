import { readLeadingInteger } from '../../lib/integerField';

const WHOLE_NUMBER = /^[+-]?\d+$/;

/**
 * The count field: a text that does not read as a non-zero integer ("0", "2.5", "12px") counts
 * as 1; the rest is checked on generating.
 */
export function readCount(text: string): number {
  const value = WHOLE_NUMBER.test(text.trim()) ? readLeadingInteger(text) : null;
  return value === null || value === 0 ? 1 : value;
}
