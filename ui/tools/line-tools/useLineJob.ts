// Runs a Process or Compare job for the latest input: small ones on the page,
// large ones in the worker, where a newer input ends the older run. Results for
// older inputs are dropped; the last result stays while a newer one is worked out.
import { useCoreTask, type CoreTask } from '../../lib/core/useCoreTask';
import { OFF_PAGE_CHARACTERS, jobSize, runLineJob, type LineJob, type LineJobResult } from './lineJobs';
import type { LineTasks } from './lineWorker';

export const LINE_WORKER_FAILED = 'The lines could not be processed. Try again.';

/** The pieces of a job that can take time: a regex filter's run happens before the job. */
export type JobPlan = (current: () => boolean) => Promise<LineJob | { ok: false; error: string } | null>;

export interface LineJobState {
  result: LineJobResult | null;
  pending: boolean;
}

const LINE_JOB: CoreTask<JobPlan, LineJobResult, LineJob, LineTasks> = {
  plan: async (plan, signal) => {
    const job = await plan(() => !signal.aborted);
    if (job === null) return null;
    return 'ok' in job ? { value: job } : { work: job };
  },
  onPage: runLineJob,
  offPage: (job) => jobSize(job) > OFF_PAGE_CHARACTERS,
  worker: {
    start: () => new Worker(new URL('./lineWorker.ts', import.meta.url), { type: 'module' }),
    request: (job) => ({ name: 'run', args: [job] }),
    core: false,
  },
};

export function useLineJob(plan: JobPlan | null): LineJobState {
  const { value, pending, failure } = useCoreTask(plan, LINE_JOB);
  return { result: failure === null ? value : { ok: false, error: LINE_WORKER_FAILED }, pending };
}
