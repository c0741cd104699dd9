// The comparison through the compute hook. On the page, the result stays in the page's
// core behind a handle, released when a newer result replaces it. Large inputs are
// compared in the tool's worker, which sends back everything the view can show or copy
// (the rows and texts of each filter, the patch) and frees its handle at once.
import type { CoreTask } from '../../lib/core/useCoreTask';
import { jsonDiffCore, type ChangeRow, type DiffOptions, type DiffSummary, type JsonDiffCore } from './jsonDiffCore';
import { readSide, type Side } from './readSides';

export interface DiffInput {
  original: string;
  modified: string;
  options: DiffOptions;
}

/** What the view asks of a comparison once it is made. */
export type DiffResults = Pick<JsonDiffCore, 'rows' | 'changesText' | 'patchText' | 'release'>;

export interface DiffOutcome {
  sides: [Side | null, Side | null];
  summary: DiffSummary | null;
  /** Where the comparison behind `summary.handle` is: the page's core, or the worker's answer. */
  core: DiffResults;
}

/** The kind masks the view filters by: every kind, then each kind alone. */
export const KIND_MASKS = [0xf, 1, 2, 4, 8] as const;

// Both sides together, in UTF-16 units; reading and comparing this much takes the
// page's thread for well over 100 ms.
export const WORKER_THRESHOLD = 1_000_000;

export interface DetachedDiff {
  sides: [Side | null, Side | null];
  summary: DiffSummary | null;
  rows: Record<number, { total: number; rows: ChangeRow[] }>;
  texts: Record<number, string>;
  patch: string;
}

export function compareSides(facade: JsonDiffCore, { original, modified, options }: DiffInput): DiffOutcome {
  const sides: [Side | null, Side | null] = [
    original.trim() === '' ? null : readSide(facade, original),
    modified.trim() === '' ? null : readSide(facade, modified),
  ];
  const [a, b] = sides;
  if (!a?.ok || !b?.ok) return { sides, summary: null, core: facade };
  const compared = facade.compare(a.json, b.json, options);
  return { sides, summary: compared.ok ? compared.summary : null, core: facade };
}

/** In the worker: the comparison with all it can show, its handle freed. */
export function detachedComparison(facade: JsonDiffCore, input: DiffInput): DetachedDiff {
  const { sides, summary } = compareSides(facade, input);
  const detached: DetachedDiff = { sides, summary, rows: {}, texts: {}, patch: '[]' };
  if (!summary) return detached;
  for (const mask of KIND_MASKS) {
    detached.rows[mask] = facade.rows(summary.handle, mask);
    detached.texts[mask] = facade.changesText(summary.handle, mask);
  }
  detached.patch = facade.patchText(summary.handle);
  facade.release(summary.handle);
  return detached;
}

function attached({ sides, summary, rows, texts, patch }: DetachedDiff): DiffOutcome {
  const core: DiffResults = {
    rows: (_handle, mask) => rows[mask] ?? { total: 0, rows: [] },
    changesText: (_handle, mask) => texts[mask] ?? '',
    patchText: () => patch,
    release: () => undefined,
  };
  return { sides, summary, core };
}

export const DIFF_TASK: CoreTask<DiffInput, DiffOutcome> = {
  page: (core, input) => compareSides(jsonDiffCore(core), input),
  offPage: (input) => input.original.length + input.modified.length > WORKER_THRESHOLD,
  worker: {
    start: () => new Worker(new URL('./jsonDiffWorker.ts', import.meta.url), { type: 'module' }),
    request: (input) => ({ name: 'diff', args: [input] }),
    receive: (answer) => attached(answer as DetachedDiff),
  },
  timeoutMs: 60_000,
  release(outcome) {
    if (outcome.summary) outcome.core.release(outcome.summary.handle);
  },
};
