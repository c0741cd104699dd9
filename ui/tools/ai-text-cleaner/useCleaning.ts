// Cleans the settled text: texts over the threshold in a worker with a time limit. A
// newer text or option stops the run for the older one.
import { useMemo } from 'react';
import { usePageOrWorker, type PageOrWorkerState } from '../../lib/worker/usePageOrWorker';
import { clean, type CleanResult } from './clean';
import type { CleanOptions } from './options';

export const WORKER_THRESHOLD = 50_000;

export type CleaningState = PageOrWorkerState<CleanResult>;

interface Cleaning {
  text: string;
  options: CleanOptions;
}

const cleaning = {
  page: ({ text, options }: Cleaning) => (text === '' ? null : clean(text, options)),
  offPage: ({ text }: Cleaning) => text.length > WORKER_THRESHOLD,
  startWorker: () => new Worker(new URL('./cleanWorker.ts', import.meta.url), { type: 'module' }),
  method: 'clean',
  args: ({ text, options }: Cleaning) => [text, options],
  timeoutMs: 60_000,
};

export function useCleaning(text: string, options: CleanOptions): CleaningState {
  const input = useMemo(() => ({ text, options }), [text, options]);
  return usePageOrWorker(input, cleaning);
}
