// The result of asynchronous work on the latest input only: a run whose input has
// been superseded (or whose view has closed) is dropped when it ends. For short
// platform work (WebCrypto); long or untrusted work belongs in useCoreTask.
import { useEffect, useState } from 'react';

export interface LatestAsync<T> {
  /** The latest finished result, or null before the first or without input. */
  value: T | null;
  pending: boolean;
}

/** Runs `run(input)` whenever the input changes (compared by identity); null runs nothing. */
export function useLatestAsync<I, T>(input: I | null, run: (input: I) => Promise<T>): LatestAsync<T> {
  const [state, setState] = useState<{ input: I | null; value: T | null }>({ input: null, value: null });
  useEffect(() => {
    if (input === null) return;
    let current = true;
    run(input).then(
      (value) => {
        if (current) setState({ input, value });
      },
      (error: unknown) => console.error('Failed to finish asynchronous work:', error),
    );
    return () => {
      current = false;
    };
  }, [input, run]);
  if (input === null) return { value: null, pending: false };
  return { value: state.value, pending: state.input !== input };
}
