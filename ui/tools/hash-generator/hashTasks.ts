// What the hash worker serves: one pass of a run over the input, read a slice at a
// time, reporting the bytes hashed so far. A read failure is an answer of its own,
// so the view can drop a file that went away rather than report a crash.
import type { TaskContext } from '../../lib/worker/protocol';
import { BlobReadError, hashBlob, type BlobHashes } from './hashBlob';
import type { WorkShare } from './workPlan';

export type PassAnswer = { hashes: BlobHashes } | { readFailed: string };

export const hashTasks = {
  async hashPass(this: TaskContext<number>, blob: Blob, share: WorkShare, key: Uint8Array): Promise<PassAnswer> {
    try {
      return { hashes: await hashBlob(blob, { ...share, key }, { onProgress: (done) => this.progress(done) }) };
    } catch (error) {
      if (error instanceof BlobReadError) return { readFailed: error.message };
      throw error;
    }
  },
};
export type HashTasks = typeof hashTasks;
