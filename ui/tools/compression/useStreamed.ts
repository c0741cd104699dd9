import { useEffect, useState } from 'react';

/**
 * The latest answer of an asynchronous stream job for `input` (null clears it). A newer
 * input aborts the older job, and its answer, should it still come, is dropped.
 */
export function useStreamed<I, T>(input: I | null, run: (input: I, signal: AbortSignal) => Promise<T>): T | null {
  const [answer, setAnswer] = useState<{ input: I; value: T } | null>(null);
  useEffect(() => {
    if (input === null) return undefined;
    const controller = new AbortController();
    void run(input, controller.signal).then((value) => {
      if (!controller.signal.aborted) setAnswer({ input, value });
    });
    return () => controller.abort();
  }, [input, run]);
  return input !== null && answer?.input === input ? answer.value : null;
}
