// The comparison through the compute hook: on the page for ordinary texts, in the
// tool's worker (with a time limit) for large ones.
import type { CoreTask } from '../../lib/core/useCoreTask';
import { compareTexts, type CompareInput, type Comparison } from './comparison';
import { textCompareCore } from './textCompareCore';

export const WORKER_THRESHOLD = 200_000;

export const COMPARE_TASK: CoreTask<CompareInput, Comparison> = {
  page: (core, input) => compareTexts(textCompareCore(core), input),
  offPage: (input) => input.original.length + input.modified.length > WORKER_THRESHOLD,
  worker: {
    start: () => new Worker(new URL('./textCompareWorker.ts', import.meta.url), { type: 'module' }),
    request: (input) => ({ name: 'compare', args: [input] }),
  },
  timeoutMs: 60_000,
};
