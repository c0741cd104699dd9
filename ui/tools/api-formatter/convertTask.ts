// A conversion the button starts: short inputs on the page, long ones in the view's worker,
// which Clear or a newer conversion stops.
import type { CoreTask } from '../../lib/core/useCoreTask';
import type { ApiFormatterTasks } from './apiFormatterWorker';
import { convert, type Conversion, type Mode } from './conversions';

export interface ConvertRequest {
  mode: Mode;
  input: string;
}

/** Inputs longer than this (UTF-16 code units) are converted in the worker. */
export const WORKER_INPUT = 256 * 1024;

export const CONVERT_TASK: CoreTask<ConvertRequest, Conversion, ConvertRequest, ApiFormatterTasks> = {
  onPage: ({ mode, input }) => convert(mode, input),
  offPage: ({ input }) => input.length > WORKER_INPUT,
  worker: {
    start: () => new Worker(new URL('./apiFormatterWorker.ts', import.meta.url), { type: 'module' }),
    request: ({ mode, input }) => ({ name: 'convert', args: [mode, input] }),
    core: false,
  },
  timeoutMs: 60_000,
};
