// Text as a list of lines, and back. Lines end at CR LF, CR or LF; the output
// uses CR LF when the input had any, and keeps a final line break while at least
// one line remains.

export interface LineSplit {
  lines: string[];
  eol: '\r\n' | '\n';
  trailingNewline: boolean;
}

export function splitLines(text: string): LineSplit {
  const eol = text.includes('\r\n') ? '\r\n' : '\n';
  if (text === '') return { lines: [], eol, trailingNewline: false };
  const lines = text.split(/\r\n|\r|\n/);
  const trailingNewline = lines[lines.length - 1] === '';
  if (trailingNewline) lines.pop();
  return { lines, eol, trailingNewline };
}

export function joinLines(lines: readonly string[], eol: string, trailingNewline: boolean): string {
  if (lines.length === 0) return '';
  return lines.join(eol) + (trailingNewline ? eol : '');
}
