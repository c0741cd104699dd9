// The Case Converter's work through the task hook: short inputs on the page, longer ones
// in the view's worker, which a newer input or closing the view ends.
import type { CoreTask } from '../../lib/core/useCoreTask';
import { convertAll, type CaseInput, type CaseResults } from './convertAll';
import type { CaseTasks } from './caseWorker';

/** Inputs longer than this are converted in the worker. */
export const OFF_PAGE_CHARACTERS = 50_000;

export const CASE_TASK: CoreTask<CaseInput, CaseResults, CaseInput, CaseTasks> = {
  onPage: convertAll,
  offPage: (input) => input.text.length > OFF_PAGE_CHARACTERS,
  worker: {
    start: () => new Worker(new URL('./caseWorker.ts', import.meta.url), { type: 'module' }),
    request: (input) => ({ name: 'convertAll', args: [input] }),
    core: false,
  },
  timeoutMs: 30_000,
};
