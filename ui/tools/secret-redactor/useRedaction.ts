// Runs the redaction for the latest job: short texts on the page, long ones in
// the worker with a time limit, where a newer job ends the older run. The last
// result stays on screen while a newer one is worked out.
import { useCoreTask, type CoreTask } from '../../lib/core/useCoreTask';
import { CORE_TIMED_OUT } from '../../lib/core/failure';
import { runRedactJob, type RedactJob, type RedactView } from './redactJob';
import type { RedactTasks } from './redactWorker';
import { REDACTION_FAILED, REDACTION_TOO_LONG } from './texts';

/** Texts longer than this are scanned in the worker. */
export const OFF_PAGE_CHARACTERS = 50_000;
export const REDACTION_TIME_LIMIT_MS = 30_000;

const REDACTION: CoreTask<RedactJob, RedactView, RedactJob, RedactTasks> = {
  onPage: runRedactJob,
  offPage: (job) => job.text.length > OFF_PAGE_CHARACTERS,
  worker: {
    start: () => new Worker(new URL('./redactWorker.ts', import.meta.url), { type: 'module' }),
    request: (job) => ({ name: 'redact', args: [job] }),
    core: false,
  },
  timeoutMs: REDACTION_TIME_LIMIT_MS,
};

export interface RedactionState {
  result: RedactView | null;
  pending: boolean;
  error: string | null;
}

export function useRedaction(job: RedactJob | null): RedactionState {
  const { value, pending, failure } = useCoreTask(job, REDACTION);
  const error = failure === null ? null : failure === CORE_TIMED_OUT ? REDACTION_TOO_LONG : REDACTION_FAILED;
  return { result: failure === null ? value : null, pending, error };
}
