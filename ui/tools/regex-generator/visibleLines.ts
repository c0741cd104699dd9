// Which part of the test text the highlight layer draws: the lines in view and a
// margin around them. Drawing a megabyte of marked text stalls the page for longer
// than a frame; the text area lays lines out unwrapped at a fixed height, so the
// lines in view follow from its scroll position.
import type { Match } from '../../lib/regex';
import { highlightSegments, type HighlightSegment } from './highlight';

export const LINE_HEIGHT = 22;
const MARGIN_LINES = 40;

export function lineStarts(text: string): number[] {
  const starts = [0];
  for (let at = text.indexOf('\n'); at >= 0; at = text.indexOf('\n', at + 1)) starts.push(at + 1);
  return starts;
}

export interface VisibleSlice {
  /** The first drawn line, and where the drawn text starts and ends in the text. */
  firstLine: number;
  segments: HighlightSegment[];
}

export function visibleSlice(
  text: string,
  starts: readonly number[],
  matches: readonly Pick<Match, 'index' | 'end'>[],
  scrollTop: number,
  height: number,
): VisibleSlice {
  const lastLine = starts.length - 1;
  const firstLine = Math.min(lastLine, Math.max(0, Math.floor(scrollTop / LINE_HEIGHT) - MARGIN_LINES));
  const endLine = Math.min(lastLine, Math.ceil((scrollTop + height) / LINE_HEIGHT) + MARGIN_LINES);
  const from = starts[firstLine];
  const to = endLine < lastLine ? starts[endLine + 1] : text.length;
  // Matches keep their numbers, so that colours alternate as in the full list.
  const shown: { index: number; end: number }[] = [];
  const numbers: number[] = [];
  matches.forEach((match, number) => {
    if (match.end < from || match.index > to) return;
    shown.push({ index: match.index - from, end: match.end - from });
    numbers.push(number);
  });
  const segments = highlightSegments(text.slice(from, to), shown).map((segment) =>
    segment.match === undefined ? segment : { ...segment, match: numbers[segment.match] },
  );
  return { firstLine, segments };
}
