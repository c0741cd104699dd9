// The test text cut into plain and matched stretches for the highlight layer.
import type { Match } from '../../lib/regex';

export interface HighlightSegment {
  text: string;
  /** The match's index in the list; absent for text between matches. */
  match?: number;
}

export function highlightSegments(text: string, matches: readonly Pick<Match, 'index' | 'end'>[]): HighlightSegment[] {
  const segments: HighlightSegment[] = [];
  let cursor = 0;
  matches.forEach((match, index) => {
    // Clamped, so that matches from an older text never cut outside this one.
    const start = Math.min(Math.max(match.index, cursor), text.length);
    const end = Math.min(Math.max(match.end, start), text.length);
    if (start > cursor) segments.push({ text: text.slice(cursor, start) });
    segments.push({ text: text.slice(start, end), match: index });
    cursor = end;
  });
  if (cursor < text.length) segments.push({ text: text.slice(cursor) });
  return segments;
}
