// Generation through the compute hook: samples of ordinary size on the page, large
// ones in the tool's worker with a time limit.
import type { CoreTask } from '../../lib/core/useCoreTask';
import { typegenCore, type CodeOptions, type Generated, type TargetId } from '../../lib/typegen/typegenCore';

export interface GenerateInput {
  json: string;
  target: TargetId;
  options: CodeOptions;
}

// In UTF-16 units; reading, inferring and writing this much takes the page's thread
// for long enough to be felt.
export const WORKER_THRESHOLD = 500_000;

export const GENERATE_TASK: CoreTask<GenerateInput, Generated> = {
  page: (core, input) => typegenCore(core).generateCode(input.json, input.target, input.options),
  offPage: (input) => input.json.length > WORKER_THRESHOLD,
  worker: {
    start: () => new Worker(new URL('./generateWorker.ts', import.meta.url), { type: 'module' }),
    request: (input) => ({ name: 'generate', args: [input] }),
  },
  timeoutMs: 30_000,
};
