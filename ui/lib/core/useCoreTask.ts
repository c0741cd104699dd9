// The one way a view runs work in the core. Small inputs run on the page's thread
// (in a layout effect, so the result is on screen in the frame of the change);
// inputs above the task's threshold, or untrusted ones, run in the tool's worker
// with a time limit, so the page stays responsive and the work can be abandoned:
// a newer input or closing the view stops the worker. The hook loads the core,
// tries a failed load again on the next input, replaces an instance that stopped
// and reports the run that stopped it without running that input again, and drops
// results that a newer input has superseded.
import { useEffect, useLayoutEffect, useRef, useState } from 'react';
import { CoreWorker } from './coreWorkerClient';
import { CORE_CRASHED, CORE_UNAVAILABLE, CoreFailure } from './failure';
import { loadCore, type Core } from './loadCore';

export interface CoreTaskState<T> {
  /** The latest finished result; kept while a newer one is worked out. */
  value: T | null;
  pending: boolean;
  /** The module's own failure for this input (it did not load, stopped or ran out of time). */
  failure: string | null;
}

export interface WorkerRequest {
  name: string;
  args: unknown[];
  transfer?: Transferable[];
}

export interface CoreTask<I, T> {
  /** Runs on the page's thread with the page's core; throws CoreFailure when the module fails. */
  page(core: Core, input: I): T;
  /** The tool's worker (an entry built on serveCoreTasks) and what to ask it for an input. */
  worker?: {
    start(): Worker;
    request(input: I): WorkerRequest;
    /** Turns the worker's answer into the value (by default it is the value). */
    receive?(answer: unknown, input: I): T;
  };
  /** Whether this input runs in the worker: a size threshold, or an untrusted pattern. */
  offPage?(input: I): boolean;
  /** The worker is stopped after this long on one input. */
  timeoutMs?: number;
  /** Frees what a value holds once another replaces it or the view closes. */
  release?(value: T): void;
  moduleName?: string;
}

const IDLE = { value: null, pending: false, failure: null };

/**
 * Runs `task` for `input` whenever it changes (compared by identity: memoise it);
 * null clears the result. The task object should be stable too.
 */
export function useCoreTask<I, T>(input: I | null, task: CoreTask<I, T>): CoreTaskState<T> {
  const [state, setState] = useState<CoreTaskState<T>>(IDLE);
  const [core, setCore] = useState<Core | null>(null);
  const [loadFailed, setLoadFailed] = useState(false);
  // The input whose run stopped the module, with the message; it is not run again.
  const [stopped, setStopped] = useState<{ input: I; message: string } | null>(null);
  const worker = useRef<CoreWorker | null>(null);
  const latestRun = useRef(0);
  // The input the worker was last given: the page's core arriving later must not restart it.
  const inWorker = useRef<I | null>(null);
  const taskRef = useRef(task);
  useLayoutEffect(() => {
    taskRef.current = task;
  });

  // The page's core is loaded when the view opens, ready for the first input.
  useEffect(() => {
    if (core || loadFailed) return;
    let current = true;
    loadCore(task.moduleName).then(
      (loaded) => current && setCore(loaded),
      () => current && setLoadFailed(true),
    );
    return () => {
      current = false;
    };
  }, [core, loadFailed, task.moduleName]);

  // After a failed load, the next input tries again.
  const previousInput = useRef(input);
  useEffect(() => {
    if (previousInput.current === input) return;
    previousInput.current = input;
    setLoadFailed(false);
  }, [input]);

  useLayoutEffect(() => {
    const isStopped = stopped !== null && input !== null && Object.is(stopped.input, input);
    // Where there are no workers (a test environment), everything runs on the page.
    const off =
      input !== null &&
      typeof Worker !== 'undefined' &&
      taskRef.current.worker !== undefined &&
      (taskRef.current.offPage?.(input) ?? false);
    if (off && !isStopped && Object.is(inWorker.current, input)) return;
    inWorker.current = off ? input : null;
    const run = ++latestRun.current;
    const current = () => run === latestRun.current;
    // A run still going in the worker is superseded: stop it rather than wait for it.
    if (worker.current?.busy) worker.current.terminate();
    if (input === null) {
      setState(IDLE);
      return;
    }
    if (isStopped) {
      setState({ value: null, pending: false, failure: stopped.message });
      return;
    }
    const { page, timeoutMs } = taskRef.current;

    const fail = (error: unknown) => {
      if (!(error instanceof CoreFailure)) console.error('Failed to run a core task', error);
      const failure = error instanceof CoreFailure ? error : new CoreFailure(CORE_CRASHED, 'crashed');
      if (failure.failure === 'unavailable') {
        setState({ value: null, pending: false, failure: failure.message });
      } else {
        setStopped({ input, message: failure.message });
      }
      return failure;
    };

    if (off) {
      const { start, request, receive } = taskRef.current.worker!;
      worker.current ??= new CoreWorker(start);
      const { name, args, transfer } = request(input);
      setState((previous) => ({ ...previous, pending: true, failure: null }));
      worker.current.call<unknown>(name, args, { timeoutMs, transfer }).then(
        (result) => {
          if (!current()) return;
          if (!result.ok) {
            fail(new CoreFailure(result.error.message, result.error.failure ?? 'crashed'));
            return;
          }
          try {
            setState({ value: receive ? receive(result.value, input) : (result.value as T), pending: false, failure: null });
          } catch (error) {
            fail(error);
          }
        },
        (error: unknown) => current() && fail(error),
      );
      return;
    }

    if (!core) {
      setState((previous) =>
        loadFailed ? { value: null, pending: false, failure: CORE_UNAVAILABLE } : { ...previous, pending: true, failure: null },
      );
      return;
    }
    try {
      setState({ value: page(core, input), pending: false, failure: null });
    } catch (error) {
      // A stopped instance has dropped itself from the loader: the next load is a fresh one.
      if (fail(error).failure !== 'unavailable') setCore(null);
    }
  }, [input, core, loadFailed, stopped]);

  // A value is released once another has replaced it on screen, or the view closes.
  const shown = state.value;
  useEffect(() => {
    if (shown === null) return;
    return () => taskRef.current.release?.(shown);
  }, [shown]);

  useEffect(
    () => () => {
      latestRun.current++;
      inWorker.current = null;
      worker.current?.terminate();
      worker.current = null;
    },
    [],
  );

  return state;
}
