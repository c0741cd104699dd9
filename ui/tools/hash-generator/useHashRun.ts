import { useEffect, useRef, useState } from 'react';
import type { CoreTaskState } from '../../lib/core/useCoreTask';
import { DIGEST_TABLE, HMAC_TABLE } from './algorithms';
import { BlobReadError, type HashEngine } from './hashEngine';
import type { BlobHashes } from './hashBlob';
import { HASHING_FAILED } from './texts';

/**
 * The compute hook's state (the latest finished run's hashes, pending, the failure),
 * with how far the current run has come: the digests run in the engine's own pool of
 * workers over file slices rather than in a core worker, behind the same shape.
 */
export interface HashRunState extends CoreTaskState<BlobHashes> {
  /** Fraction done of the current run, once its first slice is hashed. */
  progress: number | null;
}

const IDLE: HashRunState = { value: null, pending: false, failure: null, progress: null };
const ALL_DIGESTS = DIGEST_TABLE.map((entry) => entry.type);
const ALL_HMACS = HMAC_TABLE.map((entry) => entry.type);

interface Finished {
  hmacKey: string | null;
  hashes: BlobHashes;
}

/**
 * Hashes the input whenever it, the HMAC flag or the key changes. Each change
 * starts a numbered run and supersedes (aborts) the one before; only the latest
 * run's outcome is shown. A failed run clears the results rather than leave older
 * ones looking current. A finished run is remembered per input, so switching back
 * to an input shows its results without hashing it again.
 */
export function useHashRun(
  engine: HashEngine,
  input: Blob | null,
  hmac: boolean,
  key: string,
  onReadFailed: () => void,
): HashRunState {
  const [state, setState] = useState<HashRunState>(IDLE);
  const runCounter = useRef(0);
  const finished = useRef(new WeakMap<Blob, Finished>());
  const readFailed = useRef(onReadFailed);
  readFailed.current = onReadFailed;
  // The results on screen when a run starts decide how that run shows its own.
  const shown = useRef<BlobHashes | null>(null);
  shown.current = state.value;

  useEffect(() => {
    const run = ++runCounter.current;
    if (!input) {
      setState(IDLE);
      return;
    }
    const hmacKey = hmac ? key : null;
    const known = finished.current.get(input);
    if (known && known.hmacKey === hmacKey) {
      setState({ value: known.hashes, pending: false, failure: null, progress: null });
      return;
    }
    // A new file's old results would read as its own; text keeps them until the
    // new ones arrive a moment later, so typing does not flicker.
    // Rows that are empty fill as their digests finish; rows still showing an
    // older text's results wait for the whole run, so old and new never mix.
    const fillAsFinished = input instanceof File || shown.current === null;
    setState((previous) => ({
      value: input instanceof File ? null : previous.value,
      pending: true,
      failure: null,
      progress: null,
    }));
    const controller = new AbortController();
    const current = () => run === runCounter.current && !controller.signal.aborted;
    engine
      .run(
        { blob: input, digests: ALL_DIGESTS, hmacs: hmac ? ALL_HMACS : [], key: new TextEncoder().encode(key) },
        {
          signal: controller.signal,
          onProgress: (fraction) => {
            if (current()) setState((previous) => ({ ...previous, progress: fraction }));
          },
          onPartial: (hashes) => {
            if (current() && fillAsFinished) setState((previous) => ({ ...previous, value: hashes }));
          },
        },
      )
      .then(
        (hashes) => {
          if (!current()) return;
          finished.current.set(input, { hmacKey, hashes });
          setState({ value: hashes, pending: false, failure: null, progress: null });
        },
        (error: unknown) => {
          if (!current()) return;
          console.error('Error generating hashes:', error);
          setState({ value: null, pending: false, failure: HASHING_FAILED, progress: null });
          if (error instanceof BlobReadError) readFailed.current();
        },
      );
    return () => controller.abort();
  }, [engine, input, hmac, key]);

  return state;
}
