// Work a click starts in the core: the hook loads the module on the first run (a
// failed load is tried again by the next), keeps the action's pending state, and
// turns the module's failure into one message for the view. A result that arrives
// after the view closed is dropped. For synchronous calls while rendering, see
// useLoadedCore.
import { useCallback, useEffect, useRef, useState } from 'react';
import { CORE_CANCELLED, CORE_CRASHED, CORE_UNAVAILABLE, CoreFailure } from './failure';
import { loadCore, type Core } from './loadCore';

/** The work's value, or the message of the module's failure (or of a view closed meanwhile). */
export type ActionOutcome<T> = { ok: true; value: T } | { ok: false; failure: string };

export interface CoreAction<A extends unknown[], T> {
  run(...args: A): Promise<ActionOutcome<T>>;
  pending: boolean;
  /** The module's own failure in the last run, or a crash's message. */
  failure: string | null;
}

export interface CoreActionOptions {
  moduleName?: string;
  /** Written to the console beside an error the work threw. */
  failureLog?: string;
}

export function useCoreAction<A extends unknown[], T>(
  work: (core: Core, ...args: A) => T | Promise<T>,
  options: CoreActionOptions = {},
): CoreAction<A, T> {
  const { moduleName, failureLog = 'Failed to run an action' } = options;
  const [running, setRunning] = useState(0);
  const [failure, setFailure] = useState<string | null>(null);
  const open = useRef(true);
  const workRef = useRef(work);
  useEffect(() => {
    workRef.current = work;
  });

  useEffect(() => {
    open.current = true;
    return () => {
      open.current = false;
    };
  }, []);

  const run = useCallback(
    async (...args: A): Promise<ActionOutcome<T>> => {
      setRunning((count) => count + 1);
      setFailure(null);
      try {
        let loaded: Core;
        try {
          loaded = await loadCore(moduleName);
        } catch {
          throw new CoreFailure(CORE_UNAVAILABLE, 'unavailable');
        }
        const value = await workRef.current(loaded, ...args);
        return open.current ? { ok: true, value } : { ok: false, failure: CORE_CANCELLED };
      } catch (error) {
        if (!(error instanceof CoreFailure)) console.error(failureLog, error);
        const failure = error instanceof CoreFailure ? error.message : CORE_CRASHED;
        if (open.current) setFailure(failure);
        return { ok: false, failure };
      } finally {
        if (open.current) setRunning((count) => count - 1);
      }
    },
    [moduleName, failureLog],
  );

  return { run, pending: running > 0, failure };
}
