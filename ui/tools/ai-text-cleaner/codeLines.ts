// Code-aware line processing: fenced blocks are left untouched, and inside other lines
// inline code spans are skipped so that only the prose around them is processed.

const FENCE = /^[ \t]{0,3}(`{3,}|~{3,})/;
const INLINE_CODE = /``.*?``|`[^`]*`/g;

/**
 * Calls `processLine` on each line outside fenced blocks (in order) and joins the
 * lines again; a line the callback returns unchanged is kept as it was.
 */
export function mapProseLines(text: string, processLine: (line: string) => string): string {
  const lines = text.split('\n');
  let fence: string | null = null;
  for (let i = 0; i < lines.length; i++) {
    const opening = FENCE.exec(lines[i]);
    if (fence !== null) {
      if (opening && opening[1][0] === fence[0] && opening[1].length >= fence.length) fence = null;
      continue;
    }
    if (opening) {
      fence = opening[1];
      continue;
    }
    lines[i] = processLine(lines[i]);
  }
  return lines.join('\n');
}

/** Applies `processText` to the parts of a line outside inline code spans. */
export function mapOutsideInlineCode(line: string, processText: (part: string) => string): string {
  if (!line.includes('`')) return processText(line);
  let out = '';
  let from = 0;
  for (const span of line.matchAll(INLINE_CODE)) {
    out += processText(line.slice(from, span.index)) + span[0];
    from = span.index + span[0].length;
  }
  return out + processText(line.slice(from));
}
