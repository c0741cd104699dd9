import { useMemo, useRef } from 'react';
import { useCoreTask, type CoreTask, type CoreTaskState } from '../../lib/core/useCoreTask';
import { CoreFailure } from '../../lib/core/failure';
import { DIGEST_TABLE, HMAC_TABLE } from './algorithms';
import { BlobReadError, type HashEngine } from './hashEngine';
import type { BlobHashes } from './hashBlob';
import { HASHING_FAILED } from './texts';

/**
 * The task hook's state (the latest finished run's hashes, pending, the failure), with
 * how far the current run has come: the digests run in the engine's own pool of workers
 * over file slices rather than in the view's worker, as the task's page work.
 */
export interface HashRunState extends Omit<CoreTaskState<BlobHashes>, 'progress' | 'library'> {
  /** Fraction done of the current run, once its first slice is hashed. */
  progress: number | null;
}

const ALL_DIGESTS = DIGEST_TABLE.map((entry) => entry.type);
const ALL_HMACS = HMAC_TABLE.map((entry) => entry.type);

interface HashInput {
  blob: Blob;
  hmacKey: string | null;
}

/**
 * Hashing with the view's engine. A finished run is remembered per input, so switching
 * back to an input shows its results without hashing it again. A failed run clears the
 * results rather than leave older ones looking current.
 */
function hashTask(engine: HashEngine, readFailed: () => void): CoreTask<HashInput, BlobHashes> {
  const finished = new WeakMap<Blob, { hmacKey: string | null; hashes: BlobHashes }>();
  return {
    plan: ({ blob, hmacKey }) => {
      const known = finished.get(blob);
      return known && known.hmacKey === hmacKey ? { value: known.hashes } : { work: { blob, hmacKey } };
    },
    // A new file's old results would read as its own; text keeps them until the new ones
    // arrive a moment later, so typing does not flicker.
    keepLast: ({ blob }) => !(blob instanceof File),
    onPage: async ({ blob, hmacKey }, signal, { progress, partial }) => {
      const job = { blob, digests: ALL_DIGESTS, hmacs: hmacKey === null ? [] : ALL_HMACS, key: new TextEncoder().encode(hmacKey ?? '') };
      try {
        const hashes = await engine.run(job, { signal, onProgress: progress, onPartial: partial });
        finished.set(blob, { hmacKey, hashes });
        return hashes;
      } catch (error) {
        if (signal.aborted) throw error;
        console.error('Error generating hashes:', error);
        if (error instanceof BlobReadError) readFailed();
        throw new CoreFailure(HASHING_FAILED, 'crashed');
      }
    },
  };
}

/** Hashes the input whenever it, the HMAC flag or the key changes; only the latest run's outcome is shown. */
export function useHashRun(
  engine: HashEngine,
  input: Blob | null,
  hmac: boolean,
  key: string,
  onReadFailed: () => void,
): HashRunState {
  const readFailed = useRef(onReadFailed);
  readFailed.current = onReadFailed;
  const task = useMemo(() => hashTask(engine, () => readFailed.current()), [engine]);
  const hmacKey = hmac ? key : null;
  const hashInput = useMemo(() => (input ? { blob: input, hmacKey } : null), [input, hmacKey]);
  const { value, pending, failure, progress } = useCoreTask(hashInput, task);
  return { value, pending, failure, progress: progress ?? null };
}
