import { countedWord } from '../../lib/countedWord';

export interface CappedText {
  /** The start of the text: whole lines, at most the limits. */
  shown: string;
  /** Lines in the whole text (an empty text has none). */
  lines: number;
  shownLines: number;
  /** What the box says when it holds only the start; null when it holds all. */
  note: string | null;
}

/**
 * The first `maxLines` lines of `text` (and no more than `maxCharacters`), for one of many
 * result boxes: a dozen boxes of a megabyte each would cost the page seconds to lay out,
 * while Copy still takes the whole text.
 */
export function capText(text: string, maxLines: number, maxCharacters: number): CappedText {
  let lines = text === '' ? 0 : 1;
  let shownEnd = -1;
  for (let at = text.indexOf('\n'); at >= 0; at = text.indexOf('\n', at + 1)) {
    if (lines === maxLines && shownEnd < 0) shownEnd = at;
    lines++;
  }
  let end = shownEnd < 0 ? text.length : shownEnd;
  let wholeLines = true;
  if (end > maxCharacters) {
    // Cut at a line break where there is one within the limit, so no line shows half.
    const lastBreak = text.lastIndexOf('\n', maxCharacters);
    wholeLines = lastBreak > 0;
    end = wholeLines ? lastBreak : maxCharacters;
  }
  if (end >= text.length) return { shown: text, lines, shownLines: lines, note: null };
  const shown = text.slice(0, end);
  let shownLines = 1;
  for (let at = shown.indexOf('\n'); at >= 0; at = shown.indexOf('\n', at + 1)) shownLines++;
  const note = wholeLines
    ? `Showing the first ${countedWord(shownLines, 'line')} of ${lines.toLocaleString()}. Copy copies all of them.`
    : `Showing the first ${countedWord(end, 'character')} of ${text.length.toLocaleString()}. Copy copies all of them.`;
  return { shown, lines, shownLines, note };
}
