/** A text with its selection as UTF-16 offsets; every editing command maps one to another. */
export interface TextEdit {
  text: string;
  start: number;
  end: number;
}

/** A span found on one line, in offsets of the line, with its inner text. */
export interface LineSpan {
  index: number;
  end: number;
  innerIndex: number;
  inner: string;
}

export interface LineRange {
  /** Offset of the first touched line's start. */
  from: number;
  /** Offset of the last touched line's end (before its line feed). */
  to: number;
  lines: string[];
}

/** The lines a selection touches; a selection ending just after a line feed leaves the next line out. */
export function touchedLines({ text, start, end }: TextEdit): LineRange {
  const from = text.lastIndexOf('\n', start - 1) + 1;
  const last = end > start && text[end - 1] === '\n' ? end - 1 : end;
  const feed = text.indexOf('\n', last);
  const to = feed === -1 ? text.length : feed;
  return { from, to, lines: text.slice(from, to).split('\n') };
}

/** The line holding an offset, with its start. */
export function lineAt(text: string, offset: number): { from: number; line: string } {
  const from = text.lastIndexOf('\n', offset - 1) + 1;
  const feed = text.indexOf('\n', offset);
  return { from, line: text.slice(from, feed === -1 ? text.length : feed) };
}

export function replaceRange(text: string, from: number, to: number, insert: string): string {
  return text.slice(0, from) + insert + text.slice(to);
}

export const isBlank = (line: string) => line.trim() === '';
