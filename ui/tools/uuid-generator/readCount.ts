import { readLeadingInteger } from '../../lib/integerField';

/** The count field: a text that does not read as a non-zero integer counts as 1; the rest is checked on generating. */
export function readCount(text: string): number {
  const value = readLeadingInteger(text);
  return value === null || value === 0 ? 1 : value;
}
