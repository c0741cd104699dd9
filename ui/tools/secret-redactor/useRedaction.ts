// Runs the redaction for the latest job: short texts on the page, long ones in
// the worker with a time limit, where a newer job ends the older run. The last
// result stays on screen while a newer one is worked out.
import { useEffect, useRef, useState } from 'react';
import { KillableWorker } from '../../lib/worker/killableWorker';
import { runRedactJob, type RedactJob, type RedactView } from './redactJob';
import { REDACTION_FAILED, REDACTION_TOO_LONG } from './texts';

/** Texts longer than this are scanned in the worker. */
export const OFF_PAGE_CHARACTERS = 50_000;
export const REDACTION_TIME_LIMIT_MS = 30_000;

const startWorker = () => new Worker(new URL('./redactWorker.ts', import.meta.url), { type: 'module' });

export interface RedactionState {
  result: RedactView | null;
  pending: boolean;
  error: string | null;
}

export function useRedaction(job: RedactJob | null): RedactionState {
  const [state, setState] = useState<RedactionState>({ result: null, pending: false, error: null });
  const worker = useRef<KillableWorker<RedactJob, RedactView> | null>(null);
  const latest = useRef(0);

  useEffect(() => {
    const run = ++latest.current;
    if (worker.current?.busy) worker.current.terminate();
    if (!job) {
      setState({ result: null, pending: false, error: null });
      return;
    }
    if (job.text.length <= OFF_PAGE_CHARACTERS || typeof Worker === 'undefined') {
      setState({ result: runRedactJob(job), pending: false, error: null });
      return;
    }
    setState((previous) => ({ ...previous, pending: true, error: null }));
    worker.current ??= new KillableWorker(startWorker, (message) => console.error('Failed to run the redaction worker', message));
    void worker.current.call(job, { timeoutMs: REDACTION_TIME_LIMIT_MS }).then((settled) => {
      if (run !== latest.current) return;
      if (settled.ok) setState({ result: settled.value, pending: false, error: null });
      else if (settled.reason !== 'cancelled')
        setState({ result: null, pending: false, error: settled.reason === 'timed-out' ? REDACTION_TOO_LONG : REDACTION_FAILED });
    });
  }, [job]);

  useEffect(() => () => worker.current?.terminate(), []);

  return state;
}
