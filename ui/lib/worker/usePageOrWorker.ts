// Works out a value from the settled input: small inputs on the page, large ones in a
// worker with a time limit so that a large paste never freezes typing. A newer input
// stops the run for the older one, whose result is never shown. For work in the core,
// use the compute hook (ui/lib/core/useCoreTask.ts); this one is for TypeScript work.
import { useEffect, useMemo, useRef, useState } from 'react';
import { CoreWorker } from '../core/coreWorkerClient';

export interface PageOrWorkerTask<I, V> {
  /** The value worked out on the page (null for nothing to show). */
  page(input: I): V | null;
  /** Whether the input is large enough for the worker. */
  offPage(input: I): boolean;
  startWorker(): Worker;
  /** The worker's method and its arguments for an input. */
  method: string;
  args(input: I): unknown[];
  timeoutMs: number;
}

export interface PageOrWorkerState<V> {
  value: V | null;
  pending: boolean;
  failure: string | null;
}

/** Inputs and tasks are compared by identity: keep the task in a constant and memoise the input. */
export function usePageOrWorker<I, V>(input: I, task: PageOrWorkerTask<I, V>): PageOrWorkerState<V> {
  const offPage = task.offPage(input) && typeof Worker !== 'undefined';
  const onPage = useMemo(() => (offPage ? null : task.page(input)), [input, task, offPage]);
  const [worked, setWorked] = useState<{ input: I; value: V | null; failure: string | null } | null>(null);
  const worker = useRef<CoreWorker | null>(null);

  useEffect(() => {
    if (!offPage) return;
    worker.current ??= new CoreWorker(task.startWorker, false);
    const current = worker.current;
    let live = true;
    current.call<V>(task.method, task.args(input), { timeoutMs: task.timeoutMs }).then((result) => {
      if (!live) return;
      setWorked(result.ok ? { input, value: result.value, failure: null } : { input, value: null, failure: result.error.message });
    });
    return () => {
      live = false;
      if (current.busy) current.terminate();
    };
  }, [input, task, offPage]);

  useEffect(() => () => worker.current?.terminate(), []);

  if (!offPage) return { value: onPage, pending: false, failure: null };
  const done = worked?.input === input;
  // While a large input is worked out, the previous value stays on screen.
  return { value: worked?.value ?? null, pending: !done, failure: done ? worked.failure : null };
}
