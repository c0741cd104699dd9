// Reading a header block through the task hook: short blocks on the page, long ones in
// the view's worker, which a newer input or closing the view ends.
import type { CoreTask } from '../../lib/core/useCoreTask';
import { analyzeHeaders, type Analysis } from './analyzeHeaders';
import type { HeaderTasks } from './headersWorker';

export type Outcome = { ok: true; analysis: Analysis } | { ok: false; message: string };

export function analyze(text: string): Outcome {
  try {
    return { ok: true, analysis: analyzeHeaders(text) };
  } catch (error) {
    return { ok: false, message: error instanceof Error ? error.message : String(error) };
  }
}

/** Blocks longer than this are read in the worker. */
export const OFF_PAGE_CHARACTERS = 50_000;

export const ANALYZE_TASK: CoreTask<string, Outcome, string, HeaderTasks> = {
  onPage: analyze,
  offPage: (text) => text.length > OFF_PAGE_CHARACTERS,
  worker: {
    start: () => new Worker(new URL('./headersWorker.ts', import.meta.url), { type: 'module' }),
    request: (text) => ({ name: 'analyze', args: [text] }),
    core: false,
  },
  timeoutMs: 30_000,
};
