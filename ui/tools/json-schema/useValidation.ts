// Each schema and data pair is checked in the view's worker under a time limit,
// since a schema's `pattern` runs over the data and a catastrophic one must not
// freeze the window. The library loads in the worker with its first pair. A run
// still going when a newer pair arrives is dropped; the last result stays meanwhile.
import { CORE_TIMED_OUT } from '../../lib/core/failure';
import { useCoreTask, type CoreTask } from '../../lib/core/useCoreTask';
import type { ValidationReply, ValidationRequest } from './validationProtocol';
import type { ValidatorTasks } from './validatorWorker';

export type LibraryState = 'loading' | 'ready' | 'failed';
export type Validation = Extract<ValidationReply, { kind: 'validated' }> | { kind: 'timed-out' } | { kind: 'crashed' };

export const TIME_LIMIT_MS = 5_000;
export const TIMED_OUT =
  'Validation took too long and was stopped. A pattern in the schema may be too slow for this data.';
export const CRASHED = 'The validator stopped unexpectedly. Edit the schema or the data to try again.';

export type ValidationInput = ValidationRequest;

const VALIDATION_TASK: CoreTask<ValidationInput, ValidationReply, ValidationInput, ValidatorTasks> = {
  worker: {
    start: () => new Worker(new URL('./validatorWorker.ts', import.meta.url), { type: 'module' }),
    request: (input) => ({ name: 'answer', args: [input] }),
    core: false,
  },
  offPage: () => true,
  timeoutMs: TIME_LIMIT_MS,
};

export function useValidation(input: ValidationInput | null): { library: LibraryState; result: Validation | null } {
  const { value, pending, failure } = useCoreTask(input, VALIDATION_TASK);
  if (failure !== null) return { library: 'ready', result: { kind: failure === CORE_TIMED_OUT ? 'timed-out' : 'crashed' } };
  if (value?.kind === 'load-failed') return { library: 'failed', result: null };
  return { library: pending && value === null ? 'loading' : 'ready', result: value };
}
