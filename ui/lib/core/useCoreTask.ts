// The one way a view runs work, in the core or in TypeScript. Small inputs run on
// the page (a core task's page step in a layout effect, so the result is on screen
// in the frame of the change); inputs above the task's threshold, or untrusted
// ones, run in the view's worker with a time limit, so the page stays responsive
// and the work can be abandoned: a newer input or closing the view stops the
// worker. While new work runs the last result stays on screen, marked pending.
// The hook loads the core when the page step needs it, tries a failed load again
// on the next input, replaces an instance that stopped and reports the run that
// stopped it without running that input again, and drops results that a newer
// input has superseded. A task may name a library its worker loads before the first
// input that needs it; such inputs wait for it, and page work learns whether it loaded.
import { useEffect, useLayoutEffect, useRef, useState } from 'react';
import type { TaskArgs, TaskMap } from '../worker/protocol';
import { TaskWorker } from '../worker/taskWorker';
import { CoreWorker } from './coreWorkerClient';
import { CORE_CRASHED, CORE_UNAVAILABLE, CoreFailure } from './failure';
import { loadCore, type Core } from './loadCore';

export interface CoreTaskState<T> {
  /** The latest finished result; kept while a newer one is worked out. */
  value: T | null;
  pending: boolean;
  /** The module's own failure for this input (it did not load, stopped or ran out of time). */
  failure: string | null;
  /** Only for a task with a library: where its load stands ('loading' also before it starts for an input that needs it). */
  library?: LibraryStatus;
  /** How far the current run has come, once its page work reported it (0 to 1). */
  progress?: number;
}

export type LibraryStatus = 'idle' | 'loading' | 'ready' | 'failed';

/** What page work may use besides its input: the view's worker and whether the task's library loaded there. */
export interface PageContext<S extends TaskMap, T = unknown> {
  worker(): TaskWorker<S>;
  libraryLoaded: boolean;
  /** Reports how far the run has come; a superseded run's reports are dropped. */
  progress(fraction: number): void;
  /**
   * Shows a partial value while the run goes on, only where the run started with nothing
   * on screen: rows still showing an older result wait for the whole run, so old and new never mix.
   */
  partial(value: T): void;
}

/** A request to the worker, typed from what it serves (`S`, the type its entry exports). */
export type WorkerRequest<S extends TaskMap = TaskMap> = {
  [K in keyof S & string]: { name: K; args: TaskArgs<S[K]>; transfer?: Transferable[] };
}[keyof S & string];

/** What a plan step decides: the work to run, or the value itself. */
export type Planned<W, T> = { work: W } | { value: T };

export interface CoreTask<I, T, W = I, S extends TaskMap = TaskMap> {
  /**
   * A step before the work (Line Tools runs a pattern filter before its job): turns
   * the input into the work, or settles it with a value, at once or later. The signal says a newer
   * input or closing the view has superseded it; null when a step of its own was
   * superseded elsewhere (the last result then stays, pending).
   */
  plan?(input: I, signal: AbortSignal): Planned<W, T> | null | Promise<Planned<W, T> | null>;
  /** Runs on the page's thread with the page's core, at once or async; throws CoreFailure when the module fails. */
  page?(core: Core, input: W): T | Promise<T>;
  /** Page work that needs no core: synchronous, or async and cancelled through the signal. */
  onPage?(input: W, signal: AbortSignal, context: PageContext<S, T>): T | Promise<T>;
  /** Whether the last result stays on screen, pending, while this input's work runs (by default it does). */
  keepLast?(input: I): boolean;
  /**
   * A large dependency the view's worker loads once, before the first input that needs it;
   * meanwhile those inputs show nothing. A failed load is not tried again while the view is open.
   */
  library?: {
    needed(input: I): boolean;
    /** Rejects when the library could not be loaded. */
    load(worker: TaskWorker<S>): Promise<void>;
  };
  /** The view's worker (an entry built on serveTasks or serveCoreTasks) and what to ask it for an input. */
  worker?: {
    start(): Worker;
    /** What to ask the worker for an input run off the page (needed with `offPage`). */
    request?(input: W): WorkerRequest<S>;
    /** Turns the worker's answer into the value (by default it is the value). */
    receive?(answer: unknown, input: W): T;
    /** Whether the worker runs the core and is handed the page's compiled module (by default it is). */
    core?: boolean;
  };
  /** Whether this input runs in the worker: a size threshold, or an untrusted pattern. */
  offPage?(input: W): boolean;
  /** The worker is stopped after this long on one input. */
  timeoutMs?: number;
  /** Frees what a value holds once another replaces it or the view closes. */
  release?(value: T): void;
  moduleName?: string;
}

const IDLE = { value: null, pending: false, failure: null };

const isPromise = <T,>(value: T | Promise<T>): value is Promise<T> =>
  typeof (value as { then?: unknown } | null)?.then === 'function';

/**
 * Runs `task` for `input` whenever it changes (compared by identity: memoise it);
 * null clears the result. The task object should be stable too (a constant).
 */
export function useCoreTask<I, T, W = I, S extends TaskMap = TaskMap>(input: I | null, task: CoreTask<I, T, W, S>): CoreTaskState<T> {
  const [state, setState] = useState<CoreTaskState<T>>(IDLE);
  const [core, setCore] = useState<Core | null>(null);
  const [loadFailed, setLoadFailed] = useState(false);
  // The input whose run stopped the module, with the message; it is not run again.
  const [stopped, setStopped] = useState<{ input: I; message: string } | null>(null);
  const worker = useRef<TaskWorker | null>(null);
  const latestRun = useRef(0);
  const controller = useRef<AbortController | null>(null);
  // The input of a run that does not wait for the page's core: the core arriving later must not restart it.
  const running = useRef<I | null>(null);
  const taskRef = useRef(task);
  // What is on screen when a run starts decides whether its partial values show.
  const onScreen = useRef<T | null>(null);
  useLayoutEffect(() => {
    taskRef.current = task;
    onScreen.current = state.value;
  });
  const usesPageCore = task.page !== undefined;
  const [library, setLibrary] = useState<LibraryStatus>('idle');
  // Bumped when the view closes: a load it cut short is not a failed one.
  const libraryAttempt = useRef(0);

  const viewWorker = (): TaskWorker => {
    const spec = taskRef.current.worker;
    if (!spec) throw new Error('The task has no worker');
    return (worker.current ??= spec.core === false ? new TaskWorker(spec.start) : new CoreWorker(spec.start));
  };

  useEffect(() => {
    const wanted = taskRef.current.library;
    if (!wanted || library !== 'idle' || input === null || !wanted.needed(input)) return;
    const attempt = libraryAttempt.current;
    setLibrary('loading');
    Promise.resolve()
      .then(() => wanted.load(viewWorker() as TaskWorker<S>))
      .then(
        () => setLibrary('ready'),
        (error: unknown) => {
          if (attempt !== libraryAttempt.current) {
            setLibrary('idle'); // the view was remounted: load again
            return;
          }
          console.error('Failed to load a library', error);
          setLibrary('failed');
        },
      );
  }, [input, library]);

  // The page's core is loaded when the view opens, ready for the first input.
  useEffect(() => {
    if (!usesPageCore || core || loadFailed) return;
    let current = true;
    loadCore(task.moduleName).then(
      (loaded) => current && setCore(loaded),
      () => current && setLoadFailed(true),
    );
    return () => {
      current = false;
    };
  }, [usesPageCore, core, loadFailed, task.moduleName]);

  // After a failed load, the next input tries again.
  const previousInput = useRef(input);
  useEffect(() => {
    if (previousInput.current === input) return;
    previousInput.current = input;
    setLoadFailed(false);
  }, [input]);

  useLayoutEffect(() => {
    const isStopped = stopped !== null && input !== null && Object.is(stopped.input, input);
    const t = taskRef.current;
    const awaitingLibrary = input !== null && (library === 'idle' || library === 'loading') && (t.library?.needed(input) ?? false);
    // Where there are no workers (a test environment), everything runs on the page.
    const workers = typeof Worker !== 'undefined' && t.worker !== undefined;
    const offPage = (work: W) => workers && (t.offPage?.(work) ?? false);
    // Runs that do not wait for the page's core: a plan, a worker's run, page work without the core.
    const independent =
      input !== null && (t.plan !== undefined || t.page === undefined || offPage(input as unknown as W));
    if (independent && !isStopped && !awaitingLibrary && Object.is(running.current, input)) return;
    running.current = independent && !awaitingLibrary ? input : null;
    const run = ++latestRun.current;
    const current = () => run === latestRun.current;
    // A run still going is superseded: stop it rather than wait for it.
    controller.current?.abort();
    controller.current = null;
    // The library's load is the worker's only call while it runs, and must not be cut short.
    if (worker.current?.busy && library !== 'loading') worker.current.terminate();
    if (input === null || awaitingLibrary) {
      setState(IDLE);
      return;
    }
    if (isStopped) {
      setState({ value: null, pending: false, failure: stopped.message });
      return;
    }

    const fail = (error: unknown) => {
      if (!(error instanceof CoreFailure)) console.error('Failed to run a task', error);
      const failure = error instanceof CoreFailure ? error : new CoreFailure(CORE_CRASHED, 'crashed');
      if (failure.failure === 'unavailable') {
        setState({ value: null, pending: false, failure: failure.message });
      } else {
        setStopped({ input, message: failure.message });
      }
      return failure;
    };
    const show = (value: T) => setState({ value, pending: false, failure: null });
    const keepsLast = t.keepLast?.(input) ?? true;
    const keepPending = () => setState((previous) => ({ value: keepsLast ? previous.value : null, pending: true, failure: null }));
    const startedEmpty = onScreen.current === null || !keepsLast;
    const context: PageContext<S, T> = {
      worker: viewWorker as () => TaskWorker<S>,
      libraryLoaded: library === 'ready',
      progress: (fraction) => current() && setState((previous) => ({ ...previous, progress: fraction })),
      partial: (value) => current() && startedEmpty && setState((previous) => ({ ...previous, value })),
    };

    if (!independent) {
      if (!core) {
        setState((previous) =>
          loadFailed ? { value: null, pending: false, failure: CORE_UNAVAILABLE } : { ...previous, pending: true, failure: null },
        );
        return;
      }
      try {
        const value = t.page!(core, input as unknown as W);
        if (isPromise(value)) {
          keepPending();
          value.then(
            (done) => current() && show(done),
            (error: unknown) => current() && fail(error),
          );
        } else {
          show(value);
        }
      } catch (error) {
        // A stopped instance has dropped itself from the loader: the next load is a fresh one.
        if (fail(error).failure !== 'unavailable') setCore(null);
      }
      return;
    }

    const abort = new AbortController();
    controller.current = abort;

    const inWorker = async (work: W): Promise<void> => {
      const { request, receive } = t.worker!;
      if (!request) throw new Error('The task has no worker request');
      const { name, args, transfer } = request(work);
      const result = await viewWorker().call(name, args, { timeoutMs: t.timeoutMs, transfer });
      if (!current()) return;
      if (!result.ok) throw new CoreFailure(result.error.message, result.error.failure ?? 'crashed');
      show(receive ? receive(result.value, work) : (result.value as T));
    };
    const onPageCore = async (work: W): Promise<T> => {
      let loaded: Core;
      try {
        loaded = await loadCore(t.moduleName);
      } catch {
        throw new CoreFailure(CORE_UNAVAILABLE, 'unavailable');
      }
      return t.page!(loaded, work);
    };
    const settle = (promise: Promise<void>) =>
      promise.catch((error: unknown) => {
        if (current()) fail(error);
      });
    // Page work that finishes at once shows its result in the frame of the change.
    const runWork = (work: W) => {
      if (offPage(work)) {
        keepPending();
        void settle(inWorker(work));
        return;
      }
      let value: T | Promise<T>;
      try {
        if (t.onPage) value = t.onPage(work, abort.signal, context);
        else if (t.page) value = onPageCore(work);
        else throw new Error('A task needs page work or a worker');
      } catch (error) {
        fail(error);
        return;
      }
      if (!isPromise(value)) {
        show(value);
        return;
      }
      keepPending();
      void settle(value.then((done) => void (current() && show(done))));
    };
    const take = (planned: Planned<W, T> | null) => {
      if (!current() || planned === null) return;
      if ('value' in planned) show(planned.value);
      else runWork(planned.work);
    };

    if (!t.plan) {
      runWork(input as unknown as W);
      return;
    }
    let planned: ReturnType<NonNullable<typeof t.plan>>;
    try {
      planned = t.plan(input, abort.signal);
    } catch (error) {
      fail(error);
      return;
    }
    if (!isPromise(planned)) {
      take(planned);
      return;
    }
    keepPending();
    void settle(planned.then(take));
  }, [input, core, loadFailed, stopped, library]);

  // A value is released once another has replaced it on screen, or the view closes.
  const shown = state.value;
  useEffect(() => {
    if (shown === null) return;
    return () => taskRef.current.release?.(shown);
  }, [shown]);

  useEffect(
    () => () => {
      latestRun.current++;
      libraryAttempt.current++;
      running.current = null;
      controller.current?.abort();
      worker.current?.terminate();
      worker.current = null;
    },
    [],
  );

  if (!task.library) return state;
  const needed = input !== null && task.library.needed(input);
  return { ...state, library: library === 'idle' && needed ? 'loading' : library };
}
