// JSON Diff's typed calls into the core (core/tools/json-diff/bindings.cpp). A
// comparison stays in the core behind its handle until it is released.
import { utf8 } from '../../lib/core/coreModule';
import { defineFacade, inputError } from '../../lib/core/facade';

export interface DiffOptions {
  byKey: boolean;
  matchKey: string;
  ignoreOrder: boolean;
  ignoreWhitespace: boolean;
}

export interface DiffSummary {
  handle: number;
  counts: [number, number, number, number]; // added, removed, changed, type
  keyFallbacks: number;
  notices: string[];
}

export interface ChangeRow {
  kind: 0 | 1 | 2 | 3;
  path: string;
  old?: string;
  oldType?: string;
  new?: string;
  newType?: string;
}

export const ROW_LIMIT = 1000;

export const jsonDiffCore = defineFacade(
  'JSON Diff',
  ['jsonDiffCompare', 'jsonDiffRows', 'jsonDiffChangesText', 'jsonDiffPatchText', 'jsonDiffRelease', 'libJsonReads'],
  (core) => ({
    /** Whether the lenient reader reads the text (the side is then JSON). */
    readsAsJson(text: string): boolean {
      return core.callNumber('libJsonReads', utf8(text)) === 1;
    },
    /** The reader's error for a text that does not read, as "Line l, column c: message". */
    compare(original: string, modified: string, options: DiffOptions): { ok: true; summary: DiffSummary } | { ok: false; message: string } {
      const flag = (on: boolean) => (on ? 1 : 0);
      const result = core.callText(
        'jsonDiffCompare',
        utf8(original),
        utf8(modified),
        flag(options.byKey),
        utf8(options.matchKey),
        flag(options.ignoreOrder),
        flag(options.ignoreWhitespace),
      );
      if (!result.ok) return { ok: false, message: inputError(result.error).message };
      return { ok: true, summary: JSON.parse(result.value) as DiffSummary };
    },
    rows(handle: number, kindMask: number): { total: number; rows: ChangeRow[] } {
      const result = core.callText('jsonDiffRows', handle, kindMask, ROW_LIMIT);
      return result.ok ? JSON.parse(result.value) : { total: 0, rows: [] };
    },
    changesText(handle: number, kindMask: number): string {
      const result = core.callText('jsonDiffChangesText', handle, kindMask);
      return result.ok ? result.value : '';
    },
    patchText(handle: number): string {
      const result = core.callText('jsonDiffPatchText', handle);
      return result.ok ? result.value : '[]';
    },
    release(handle: number): void {
      core.callNumber('jsonDiffRelease', handle);
    },
  }),
);

export type JsonDiffCore = ReturnType<typeof jsonDiffCore>;
