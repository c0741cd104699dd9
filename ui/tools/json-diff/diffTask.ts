// The comparison through the compute hook. The result stays in the page's core
// behind a handle, released when a newer result replaces it.
import type { CoreTask } from '../../lib/core/useCoreTask';
import { jsonDiffCore, type DiffOptions, type DiffSummary, type JsonDiffCore } from './jsonDiffCore';
import { readSide, type Side } from './readSides';

export interface DiffInput {
  original: string;
  modified: string;
  options: DiffOptions;
}

export interface DiffOutcome {
  sides: [Side | null, Side | null];
  summary: DiffSummary | null;
  /** The facade the handle belongs to, for rows and copies. */
  core: JsonDiffCore;
}

export const DIFF_TASK: CoreTask<DiffInput, DiffOutcome> = {
  page(core, { original, modified, options }) {
    const facade = jsonDiffCore(core);
    const sides: [Side | null, Side | null] = [
      original.trim() === '' ? null : readSide(facade, original),
      modified.trim() === '' ? null : readSide(facade, modified),
    ];
    const [a, b] = sides;
    if (!a?.ok || !b?.ok) return { sides, summary: null, core: facade };
    const compared = facade.compare(a.json, b.json, options);
    return { sides, summary: compared.ok ? compared.summary : null, core: facade };
  },
  release(outcome) {
    if (outcome.summary) outcome.core.release(outcome.summary.handle);
  },
};
