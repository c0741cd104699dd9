// The module's own failures, as opposed to an input's errors: these messages are
// written here once, for every tool.

export const CORE_UNAVAILABLE = 'The processing module could not be loaded.';
export const CORE_CRASHED = 'The processing module stopped unexpectedly. Try again.';
export const CORE_TIMED_OUT = 'The operation took too long and was stopped.';
export const CORE_CANCELLED = 'The operation was cancelled.';

export type FailureKind = 'crashed' | 'timed-out' | 'unavailable' | 'cancelled';

/**
 * Thrown by a facade when the module itself fails (it did not load, lacks a routine,
 * or stopped), never for a bad input: no input can cause it, so it is not a result.
 */
export class CoreFailure extends Error {
  constructor(
    message: string,
    readonly failure: FailureKind,
  ) {
    super(message);
    this.name = 'CoreFailure';
  }
}
