// Inspects the settled text: short texts on the page, long ones in a worker with a
// time limit so that a large paste never freezes typing. A newer text stops the run
// for an older one, and its result is never shown.
import { useEffect, useMemo, useRef, useState } from 'react';
import { CoreWorker } from '../../lib/core/coreWorkerClient';
import { inspect, type Inspection } from './inspection';

export const WORKER_THRESHOLD = 20_000;
const TIME_LIMIT_MS = 60_000;

export interface InspectionState {
  value: Inspection | null;
  pending: boolean;
  failure: string | null;
}

const startWorker = () => new Worker(new URL('./inspectionWorker.ts', import.meta.url), { type: 'module' });

export function useInspection(text: string): InspectionState {
  const offPage = text.length > WORKER_THRESHOLD && typeof Worker !== 'undefined';
  const onPage = useMemo(() => (text !== '' && !offPage ? inspect(text) : null), [text, offPage]);
  const [worked, setWorked] = useState<{ text: string; value: Inspection | null; failure: string | null } | null>(null);
  const worker = useRef<CoreWorker | null>(null);

  useEffect(() => {
    if (!offPage) return;
    worker.current ??= new CoreWorker(startWorker);
    const current = worker.current;
    let live = true;
    current.call<Inspection>('inspect', [text], { timeoutMs: TIME_LIMIT_MS }).then((result) => {
      if (!live) return;
      setWorked(result.ok ? { text, value: result.value, failure: null } : { text, value: null, failure: result.error.message });
    });
    return () => {
      live = false;
      if (current.busy) current.terminate();
    };
  }, [text, offPage]);

  useEffect(() => () => worker.current?.terminate(), []);

  if (!offPage) return { value: onPage, pending: false, failure: null };
  const done = worked?.text === text;
  // While a long text is worked out, the previous result stays on screen.
  return { value: worked?.value ?? null, pending: !done, failure: done ? worked.failure : null };
}
