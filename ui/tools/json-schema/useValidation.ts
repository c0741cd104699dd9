// The validator's worker for the view's lifetime: it starts loading the library when
// the view opens, and each schema and data pair is checked there under a time limit.
// A run that is still going when a newer pair arrives is dropped.
import { useEffect, useRef, useState } from 'react';
import { TaskWorker } from '../../lib/worker/taskWorker';
import type { ValidationReply } from './validationProtocol';
import type { ValidatorTasks } from './validatorWorker';

export type LibraryState = 'loading' | 'ready' | 'failed';
export type Validation = Extract<ValidationReply, { kind: 'validated' }> | { kind: 'timed-out' } | { kind: 'crashed' };

export const TIME_LIMIT_MS = 5_000;
export const TIMED_OUT =
  'Validation took too long and was stopped. A pattern in the schema may be too slow for this data.';
export const CRASHED = 'The validator stopped unexpectedly. Edit the schema or the data to try again.';

export interface ValidationInput {
  schemaKey: string;
  schema: unknown;
  data?: { value: unknown };
}

export function useValidation(input: ValidationInput | null): { library: LibraryState; result: Validation | null } {
  const worker = useRef<TaskWorker<ValidatorTasks> | null>(null);
  const [library, setLibrary] = useState<LibraryState>('loading');
  const [result, setResult] = useState<{ input: ValidationInput; validation: Validation } | null>(null);

  useEffect(() => {
    const killable = new TaskWorker<ValidatorTasks>(() => new Worker(new URL('./validatorWorker.ts', import.meta.url), { type: 'module' }), {
      name: 'JSON Schema validator',
    });
    worker.current = killable;
    let open = true;
    killable.call('answer', [{ kind: 'load' }]).then((settled) => {
      if (open) setLibrary(settled.ok && settled.value.kind === 'loaded' && settled.value.ok ? 'ready' : 'failed');
    });
    return () => {
      open = false;
      worker.current = null;
      killable.terminate();
    };
  }, []);

  useEffect(() => {
    const killable = worker.current;
    if (!input || library !== 'ready' || !killable) return;
    let current = true;
    // A run still going belongs to an older pair: stop it rather than wait behind it.
    if (killable.busy) killable.terminate();
    killable.call('answer', [{ kind: 'validate', ...input }], { timeoutMs: TIME_LIMIT_MS }).then((settled) => {
      if (!current) return;
      if (settled.ok) {
        if (settled.value.kind === 'validated') setResult({ input, validation: settled.value });
      } else if (settled.error.failure !== 'cancelled') {
        setResult({ input, validation: { kind: settled.error.failure === 'timed-out' ? 'timed-out' : 'crashed' } });
      }
    });
    return () => {
      current = false;
    };
  }, [input, library]);

  return { library, result: input && result?.input === input ? result.validation : null };
}
