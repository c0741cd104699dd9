// Canvas edits rewrite the DBML in place: a list of (start, end, replacement)
// patches applied from the end backwards, so earlier offsets stay valid. A removal
// that leaves a line empty takes the line, and the blank lines around it collapse.
export interface Patch {
  start: number;
  end: number;
  replacement: string;
}

const blank = (line: string) => /^[ \t\r]*$/.test(line);

/** The range widened to whole lines when only spaces, tabs and a // comment share them. */
function wholeLines(text: string, start: number, end: number): { start: number; end: number; whole: boolean } {
  const lineStart = text.lastIndexOf('\n', start - 1) + 1;
  if (!/^[ \t]*$/.test(text.slice(lineStart, start))) return { start, end, whole: false };
  const after = /^[ \t]*(\/\/[^\n]*)?(\r?\n|$)/.exec(text.slice(end));
  if (!after) return { start, end, whole: false };
  return { start: lineStart, end: end + after[0].length, whole: true };
}

/** At most one empty line in a row around `at`, none at the start of the text. */
function collapseBlankLines(text: string, at: number): string {
  const lineStart = text.lastIndexOf('\n', at - 1) + 1;
  let runStart = lineStart;
  while (runStart > 0) {
    const previous = runStart < 2 ? 0 : text.lastIndexOf('\n', runStart - 2) + 1;
    if (!blank(text.slice(previous, runStart - 1))) break;
    runStart = previous;
  }
  let runEnd = lineStart;
  let count = 0;
  while (runEnd < text.length) {
    const feed = text.indexOf('\n', runEnd);
    if (feed === -1 || !blank(text.slice(runEnd, feed))) break;
    runEnd = feed + 1;
    count += 1;
  }
  const before = (text.slice(runStart, lineStart).match(/\n/g) ?? []).length;
  const total = before + count;
  const keep = runStart === 0 ? 0 : Math.min(1, total);
  if (total === keep) return text;
  return text.slice(0, runStart) + '\n'.repeat(keep) + text.slice(runEnd);
}

export function applyPatches(text: string, patches: readonly Patch[]): string {
  const ordered = [...patches].sort((a, b) => b.start - a.start || b.end - a.end);
  let result = text;
  for (const patch of ordered) {
    if (patch.replacement !== '') {
      result = result.slice(0, patch.start) + patch.replacement + result.slice(patch.end);
      continue;
    }
    const range = wholeLines(result, patch.start, patch.end);
    result = result.slice(0, range.start) + result.slice(range.end);
    if (range.whole) result = collapseBlankLines(result, range.start);
  }
  return result;
}
