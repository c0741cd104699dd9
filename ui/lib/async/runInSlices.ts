// Long page work in slices: a generator that yields between small steps runs until a
// slice's time is spent, then the page gets a turn (input, timers, paint) before the next
// slice. Work that ends within the first slice returns its value at once, so a short input
// still shows its result in the frame of the change.
import { yieldToEventLoop } from '../tokens/yieldToEventLoop';

/** One slice of work: well under the 100 ms a user feels as a freeze, leaving room for the page's own work. */
export const SLICE_MS = 30;

type Outcome<T> = { done: true; value: T } | { done: false };

function runSlice<T>(work: Generator<unknown, T>, sliceMs: number): Outcome<T> {
  const end = performance.now() + sliceMs;
  for (;;) {
    const next = work.next();
    if (next.done) return { done: true, value: next.value };
    if (performance.now() >= end) return { done: false };
  }
}

/** Runs `work` in slices until it returns; a superseded run (the signal aborted) stops between slices. */
export function runInSlices<T>(work: Generator<unknown, T>, signal?: AbortSignal, sliceMs = SLICE_MS): T | Promise<T> {
  const first = runSlice(work, sliceMs);
  if (first.done) return first.value;
  return (async () => {
    for (;;) {
      await yieldToEventLoop();
      signal?.throwIfAborted();
      const next = runSlice(work, sliceMs);
      if (next.done) return next.value;
    }
  })();
}

/** Runs `work` to its end without yielding (for callers that need the value now). */
export function runToEnd<T>(work: Generator<unknown, T>): T {
  for (;;) {
    const next = work.next();
    if (next.done) return next.value;
  }
}
