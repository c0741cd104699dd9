// Italic spans on one line: a single "*" or "_" that no word character or marker
// stands before and no blank or marker after, up to the nearest same marker that no
// blank or marker stands before and no word character or marker after. That is the
// pattern /(?<![\w*_])([*_])(?![*_\s])(.+?)(?<![*_\s])\1(?![\w*_])/g, found by a scan:
// as a pattern, each opener without a closer read on to the line's end again, so a
// line of "*a *a *a …" took minutes.
import { nextWhere } from '../../../lib/nextWhere';
import type { LineSpan } from './textEdit';

const isMarker = (ch: string | undefined) => ch === '*' || ch === '_';
const isWord = (ch: string | undefined) => ch !== undefined && /\w/.test(ch);
const isBlank = (ch: string | undefined) => ch !== undefined && /\s/.test(ch);
// What "." does not match, so an inner text stops before it.
const isTerminator = (ch: string) => ch === '\n' || ch === '\r' || ch === '\u2028' || ch === '\u2029';

export function italicSpans(line: string): LineSpan[] {
  const closes = (marker: string) => (at: number) =>
    line[at] === marker && !isMarker(line[at - 1]) && !isBlank(line[at - 1]) && !isWord(line[at + 1]) && !isMarker(line[at + 1]);
  const closers: Record<string, (at: number) => number> = { '*': nextWhere(line, closes('*')), _: nextWhere(line, closes('_')) };
  const terminator = nextWhere(line, (at) => isTerminator(line[at]));
  const spans: LineSpan[] = [];
  for (let open = 0; open < line.length; open += 1) {
    const marker = line[open];
    if (!isMarker(marker) || isWord(line[open - 1]) || isMarker(line[open - 1])) continue;
    const first = line[open + 1];
    if (first === undefined || isMarker(first) || isBlank(first) || isTerminator(first)) continue;
    const close = closers[marker](open + 2);
    if (close >= line.length || terminator(open + 1) < close) continue;
    spans.push({ index: open, end: close + 1, innerIndex: open + 1, inner: line.slice(open + 1, close) });
    open = close;
  }
  return spans;
}
