import { BlobReadError, HashCancelled, hashBlob } from './hashBlob';
import type { WorkerReply, WorkerRequest } from './workerProtocol';

/**
 * A hash worker's message handling: runs its passes of the latest run one after the
 * other, reading the input itself a slice at a time, and answers each pass as it
 * ends. A newer request stops an older run at its next slice.
 */
export function createWorkerRuntime(reply: (message: WorkerReply) => void): (request: WorkerRequest) => Promise<void> {
  let current = 0;
  return async (request) => {
    current = request.id;
    if (request.kind !== 'run') return;
    const { id, blob, passes, key } = request;
    try {
      for (const [pass, { digests, hmacs }] of passes.entries()) {
        const hashes = await hashBlob(blob, { digests, hmacs, key }, {
          cancelled: () => current !== id,
          onProgress: (done) => reply({ kind: 'progress', id, pass, done }),
        });
        if (current !== id) return;
        reply({ kind: 'done', id, pass, hashes });
      }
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
