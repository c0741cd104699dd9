// Text Compare's comparison of two texts: lines are split on line feeds only (a
// carriage return stays in its line), normalised, interned to ids and handed to
// the core, which answers with records; every text shown is built here from the
// view's own strings.
import type { TextCompareCore } from './textCompareCore';

export interface CompareOptions {
  ignoreWhitespace: boolean;
  ignoreCase: boolean;
}

export interface CompareInput {
  original: string;
  modified: string;
  options: CompareOptions;
}

export type LineType = 'unchanged' | 'modified' | 'removed' | 'added';
const LINE_TYPES: readonly LineType[] = ['unchanged', 'modified', 'removed', 'added'];

export interface LineEntry {
  type: LineType;
  /** 0-based: in the modified text, or the original for a removed line. */
  lineNumber: number;
  /** 0-based index in the original (unchanged, modified and removed). */
  oldLineNumber?: number;
  content: string;
  oldContent?: string;
}

export interface Counts {
  added: number;
  removed: number;
  modified: number;
  unchanged: number;
}

export interface Comparison {
  entries: LineEntry[];
  changeStarts: number[];
  counts: Counts;
  similarity: number;
  identical: boolean;
  patch: string[];
  patchChangeStarts: number[];
}

export const splitLines = (text: string): string[] => text.split('\n');

export function normaliseLine(line: string, options: CompareOptions): string {
  let out = options.ignoreWhitespace ? line.replace(/\s+/g, ' ').trim() : line;
  if (options.ignoreCase) out = out.toLowerCase();
  return out;
}

/** Ids for values: equal values share one. */
export class Interner<T> {
  private readonly ids = new Map<T, number>();
  intern(values: readonly T[], key: (value: T) => T = (value) => value): Int32Array {
    const out = new Int32Array(values.length);
    for (let i = 0; i < values.length; i++) {
      const k = key(values[i]);
      let id = this.ids.get(k);
      if (id === undefined) {
        id = this.ids.size;
        this.ids.set(k, id);
      }
      out[i] = id;
    }
    return out;
  }
}

const PATCH_MARKS = [' ', '-', '+'];

export function compareTexts(core: TextCompareCore, { original, modified, options }: CompareInput): Comparison {
  const oldLines = splitLines(original);
  const newLines = splitLines(modified);
  const interner = new Interner<string>();
  const plain = !options.ignoreWhitespace && !options.ignoreCase;
  const key = plain ? undefined : (line: string) => normaliseLine(line, options);
  const a = interner.intern(oldLines, key);
  const b = interner.intern(newLines, key);
  const words = core.lines(a, b, (original === '' ? 1 : 0) | (modified === '' ? 2 : 0));

  const [similarity, identical, added, removed, modifiedCount, unchanged] = words;
  const [entryCount, startCount, patchCount, patchStartCount] = words.subarray(6, 10);
  let at = 10;
  const entries: LineEntry[] = new Array(entryCount);
  for (let i = 0; i < entryCount; i++, at += 3) {
    const type = LINE_TYPES[words[at]];
    const lineNumber = words[at + 1];
    const oldLineNumber = words[at + 2];
    if (type === 'removed') entries[i] = { type, lineNumber, oldLineNumber, content: oldLines[oldLineNumber] };
    else if (type === 'added') entries[i] = { type, lineNumber, content: newLines[lineNumber] };
    else if (type === 'unchanged') entries[i] = { type, lineNumber, oldLineNumber, content: newLines[lineNumber] };
    else entries[i] = { type, lineNumber, oldLineNumber, content: newLines[lineNumber], oldContent: oldLines[oldLineNumber] };
  }
  const changeStarts = Array.from(words.subarray(at, at + startCount));
  at += startCount;
  const patch: string[] = new Array(patchCount);
  for (let i = 0; i < patchCount; i++, at += 5) {
    const kind = words[at];
    const v = words[at + 1];
    if (kind === 0) patch[i] = '--- original';
    else if (kind === 1) patch[i] = '+++ modified';
    else if (kind === 2) patch[i] = `@@ -${v},${words[at + 2]} +${words[at + 3]},${words[at + 4]} @@`;
    else patch[i] = PATCH_MARKS[kind - 3] + (kind === 5 ? newLines[v] : oldLines[v]);
  }
  const patchChangeStarts = Array.from(words.subarray(at, at + patchStartCount));
  return {
    entries,
    changeStarts,
    counts: { added, removed, modified: modifiedCount, unchanged },
    similarity,
    identical: identical === 1,
    patch,
    patchChangeStarts,
  };
}


export interface TextStats {
  lines: number;
  characters: number;
  words: number;
  bytes: number;
}

const encoder = new TextEncoder();

export function textStats(text: string): TextStats {
  const trimmed = text.trim();
  return {
    lines: text.split('\n').length,
    characters: text.length,
    words: trimmed === '' ? 0 : trimmed.split(/\s+/).length,
    bytes: encoder.encode(text).length,
  };
}

/** The "Copy stats" document. */
export function statsText(comparison: Comparison, original: string, modified: string): string {
  const { counts } = comparison;
  return JSON.stringify(
    {
      similarity: comparison.similarity,
      equal: comparison.identical,
      added: counts.added,
      removed: counts.removed,
      modified: counts.modified,
      unchanged: counts.unchanged,
      original: textStats(original),
      modifiedText: textStats(modified),
    },
    null,
    2,
  );
}
