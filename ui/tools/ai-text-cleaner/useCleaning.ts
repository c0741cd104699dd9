// Cleans the settled text: short texts on the page, long ones in a worker with a time
// limit so that a large paste never freezes typing. A newer text or option stops the
// run for the older one, and its result is never shown.
import { useEffect, useMemo, useRef, useState } from 'react';
import { CoreWorker } from '../../lib/core/coreWorkerClient';
import { clean, type CleanResult } from './clean';
import type { CleanOptions } from './options';

export const WORKER_THRESHOLD = 50_000;
const TIME_LIMIT_MS = 60_000;

export interface CleaningState {
  value: CleanResult | null;
  pending: boolean;
  failure: string | null;
}

interface Worked {
  text: string;
  options: CleanOptions;
  value: CleanResult | null;
  failure: string | null;
}

const startWorker = () => new Worker(new URL('./cleanWorker.ts', import.meta.url), { type: 'module' });

export function useCleaning(text: string, options: CleanOptions): CleaningState {
  const offPage = text.length > WORKER_THRESHOLD && typeof Worker !== 'undefined';
  const onPage = useMemo(() => (text !== '' && !offPage ? clean(text, options) : null), [text, options, offPage]);
  const [worked, setWorked] = useState<Worked | null>(null);
  const worker = useRef<CoreWorker | null>(null);

  useEffect(() => {
    if (!offPage) return;
    worker.current ??= new CoreWorker(startWorker);
    const current = worker.current;
    let live = true;
    current.call<CleanResult>('clean', [text, options], { timeoutMs: TIME_LIMIT_MS }).then((result) => {
      if (!live) return;
      setWorked(
        result.ok
          ? { text, options, value: result.value, failure: null }
          : { text, options, value: null, failure: result.error.message },
      );
    });
    return () => {
      live = false;
      if (current.busy) current.terminate();
    };
  }, [text, options, offPage]);

  useEffect(() => () => worker.current?.terminate(), []);

  if (!offPage) return { value: onPage, pending: false, failure: null };
  const done = worked?.text === text && worked.options === options;
  // While a long text is worked out, the previous result stays on screen.
  return { value: worked?.value ?? null, pending: !done, failure: done ? worked.failure : null };
}
