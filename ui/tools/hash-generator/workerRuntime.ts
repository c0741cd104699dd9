import { BlobReadError, HashCancelled, hashBlob } from './hashBlob';
import type { WorkerReply, WorkerRequest } from './workerProtocol';

/**
 * A hash worker's message handling: runs its share of the latest run, reading the
 * input itself a slice at a time. A newer request stops an older run at its next slice.
 */
export function createWorkerRuntime(reply: (message: WorkerReply) => void): (request: WorkerRequest) => Promise<void> {
  let current = 0;
  return async (request) => {
    current = request.id;
    if (request.kind !== 'run') return;
    const { id, blob, digests, hmacs, key } = request;
    try {
      const hashes = await hashBlob(blob, { digests, hmacs, key }, {
        cancelled: () => current !== id,
        onProgress: (done) => reply({ kind: 'progress', id, done }),
      });
      if (current === id) reply({ kind: 'done', id, hashes });
    } catch (error) {
      if (error instanceof HashCancelled || current !== id) return;
      reply({
        kind: 'failed',
        id,
        readFailed: error instanceof BlobReadError,
        message: error instanceof Error ? error.message : String(error),
      });
    }
  };
}
