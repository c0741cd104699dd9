// Runs a Process or Compare job for the latest input: small ones on the page,
// large ones in the worker, where a newer input ends the older run. Results for
// older inputs are dropped; the last result stays while a newer one is worked out.
import { useEffect, useRef, useState } from 'react';
import { KillableWorker } from '../../lib/worker/killableWorker';
import { OFF_PAGE_CHARACTERS, jobSize, runLineJob, type LineJob, type LineJobResult } from './lineJobs';

export const LINE_WORKER_FAILED = 'The lines could not be processed. Try again.';

const startWorker = () => new Worker(new URL('./lineWorker.ts', import.meta.url), { type: 'module' });

/** The pieces of a job that can take time: a regex filter's run happens before the job. */
export type JobPlan = (current: () => boolean) => Promise<LineJob | { ok: false; error: string } | null>;

export interface LineJobState {
  result: LineJobResult | null;
  pending: boolean;
}

export function useLineJob(plan: JobPlan | null): LineJobState {
  const [state, setState] = useState<LineJobState>({ result: null, pending: false });
  const worker = useRef<KillableWorker<LineJob, LineJobResult> | null>(null);
  const latest = useRef(0);

  useEffect(() => {
    const run = ++latest.current;
    const current = () => run === latest.current;
    if (worker.current?.busy) worker.current.terminate();
    if (!plan) {
      setState({ result: null, pending: false });
      return;
    }
    setState((previous) => ({ ...previous, pending: true }));
    void (async () => {
      const job = await plan(current);
      if (!current() || job === null) return;
      if ('ok' in job) {
        setState({ result: job, pending: false });
        return;
      }
      let result: LineJobResult;
      if (jobSize(job) <= OFF_PAGE_CHARACTERS || typeof Worker === 'undefined') {
        result = runLineJob(job);
      } else {
        worker.current ??= new KillableWorker(startWorker, (message) => console.error('Failed to run the Line Tools worker', message));
        const settled = await worker.current.call(job);
        if (!settled.ok && settled.reason === 'cancelled') return;
        result = settled.ok ? settled.value : { ok: false, error: LINE_WORKER_FAILED };
      }
      if (current()) setState({ result, pending: false });
    })();
  }, [plan]);

  useEffect(() => () => worker.current?.terminate(), []);

  return state;
}
