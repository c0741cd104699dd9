import { lineAt, replaceRange, touchedLines, type TextEdit } from './textEdit';

/** Indentation, then a bullet with an optional task box, a number with its delimiter, or a quote. */
const CONTINUED = /^(\s*)(?:([-*+]) (\[[ xX]\] )?|(\d+)([.)]) |(>) ?)/;

function nextMarker(match: RegExpExecArray): string {
  const [, , bullet, task, number, delimiter] = match;
  if (bullet) return task ? `${bullet} [ ] ` : `${bullet} `;
  if (number) return `${Number(number) + 1}${delimiter} `;
  return '> ';
}

/** Enter in a list item or quote: continue it, or end it on an empty item. Null: a plain Enter. */
export function continueOnEnter({ text, start, end }: TextEdit): TextEdit | null {
  if (start !== end) return null;
  const { from, line } = lineAt(text, start);
  const match = CONTINUED.exec(line);
  if (!match) return null;
  const markerEnd = from + match[0].length;
  if (start < markerEnd) return null;
  const rest = line.slice(match[0].length);
  if (rest.trim() === '' && start === from + line.length) {
    const at = from + match[1].length;
    return { text: replaceRange(text, at, markerEnd + rest.length, ''), start: at, end: at };
  }
  const inserted = `\n${match[1]}${nextMarker(match)}`;
  const caret = start + inserted.length;
  return { text: replaceRange(text, start, end, inserted), start: caret, end: caret };
}

const LIST_ITEM = /^\s*(?:[-*+] |\d+[.)] )/;

/** Tab or Shift+Tab over several lines or in a list item; null lets the key do its usual work. */
export function indentLines(edit: TextEdit, outdent: boolean): TextEdit | null {
  const { from, lines } = touchedLines(edit);
  if (lines.length === 1 && !LIST_ITEM.test(lines[0])) return null;

  let text = edit.text.slice(0, from);
  let { start, end } = edit;
  let lineStart = from;
  for (const line of lines) {
    const removed = outdent ? (/^( {1,2}|\t)/.exec(line)?.[0].length ?? 0) : 0;
    const added = outdent || line === '' ? 0 : 2;
    const changed = outdent ? line.slice(removed) : ' '.repeat(added) + line;
    // Offsets on or after this line move with it, and never before the line's start.
    const shift = (offset: number) =>
      offset < lineStart ? offset : offset > lineStart + line.length ? offset + added - removed : Math.max(lineStart, offset + added - removed);
    start = shift(start);
    end = shift(end);
    text += changed + '\n';
    lineStart += changed.length + 1;
  }
  const last = touchedLines(edit).to;
  text = text.slice(0, -1) + edit.text.slice(last);
  return { text, start, end };
}
