// Reading a large text in the worker; a newer text ends the reading of an older one.
import { KillableWorker } from '../../../lib/worker/killableWorker';
import type { Reading } from './reading';
import type { ReadingRequest } from './readingWorker';

/** Texts from this length on are read off the page (300 tables are about 48,000 characters). */
export const OFF_PAGE_LENGTH = 20_000;
const TIME_LIMIT_MS = 30_000;

let worker: KillableWorker<ReadingRequest, Reading> | null = null;

/** The reading, or null when the worker stopped (superseded, crashed or past its time limit). */
export async function readOffPage(text: string): Promise<Reading | null> {
  worker ??= new KillableWorker(
    () => new Worker(new URL('./readingWorker.ts', import.meta.url), { type: 'module' }),
    (message) => console.error('Failed to read the DBML in the worker', message),
  );
  if (worker.busy) worker.terminate();
  const settled = await worker.call({ text }, { timeoutMs: TIME_LIMIT_MS });
  return settled.ok ? settled.value : null;
}
