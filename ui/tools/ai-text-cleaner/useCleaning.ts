// Cleans the settled text: texts over the threshold in a worker with a time limit. A
// newer text or option stops the run for the older one.
import { useMemo } from 'react';
import { useCoreTask, type CoreTask, type CoreTaskState } from '../../lib/core/useCoreTask';
import { clean, type CleanResult } from './clean';
import type { CleanTasks } from './cleanWorker';
import type { CleanOptions } from './options';

export const WORKER_THRESHOLD = 50_000;

export type CleaningState = CoreTaskState<CleanResult>;

interface Cleaning {
  text: string;
  options: CleanOptions;
}

const cleaning: CoreTask<Cleaning, CleanResult, Cleaning, CleanTasks> = {
  onPage: ({ text, options }) => clean(text, options),
  offPage: ({ text }) => text.length > WORKER_THRESHOLD,
  worker: {
    start: () => new Worker(new URL('./cleanWorker.ts', import.meta.url), { type: 'module' }),
    request: ({ text, options }) => ({ name: 'clean', args: [text, options] }),
    core: false,
  },
  timeoutMs: 60_000,
};

export function useCleaning(text: string, options: CleanOptions): CleaningState {
  const input = useMemo(() => (text === '' ? null : { text, options }), [text, options]);
  return useCoreTask(input, cleaning);
}
