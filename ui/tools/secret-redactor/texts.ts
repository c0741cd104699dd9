// The redactor's own lines: status, restore summary and failures.
import { countedWord } from '../../lib/countedWord';
import type { RedactView } from './redactJob';

export const REDACTION_TOO_LONG = 'The text took too long to scan and was not redacted.';
export const REDACTION_FAILED = 'The text could not be redacted. Try again.';

export function statusText(result: RedactView | null, hasInput: boolean, pending: boolean, error: string | null): string {
  if (!hasInput) return 'Ready';
  if (error) return 'Invalid input';
  if (!result) return pending ? 'Scanning…' : 'Ready';
  if (result.total === 0) return 'No items found';
  return `${countedWord(result.total, 'item')} redacted · ${countedWord(result.types, 'type')}`;
}

export function restoredText(restored: number): string {
  return `${countedWord(restored, 'placeholder')} restored`;
}

/** "Not in the map: <A_1>, <B_1>, <C_1>, <D_1> and 2 more". */
export function unknownText(unknown: readonly string[]): string {
  const shown = unknown.slice(0, 4).join(', ');
  const rest = unknown.length - 4;
  return `Not in the map: ${shown}${rest > 0 ? ` and ${rest.toLocaleString()} more` : ''}`;
}

/** A value's stand-in while values are hidden: one dot per character, at most 12. */
export function hiddenValue(value: string): string {
  return '•'.repeat(Math.min(12, value.length));
}

export function detectorsButtonText(on: number, all: number): string {
  return `Detectors (${on} of ${all} on)`;
}

export function moreEntriesText(hidden: number): string {
  return `and ${countedWord(hidden, 'more entry', 'more entries')}`;
}
