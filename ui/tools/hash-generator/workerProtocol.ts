import type { BlobHashes } from './hashBlob';
import type { WorkShare } from './workPlan';

/** Main thread to hash worker. A new run supersedes the one before it. */
export type WorkerRequest =
  | { kind: 'run'; id: number; blob: Blob; passes: WorkShare[]; key: Uint8Array }
  | { kind: 'cancel'; id: number };

/**
 * Hash worker to main thread. `pass` numbers the run's passes from 0; each pass's
 * results are sent as soon as it ends, so their rows can show while later passes run.
 */
export type WorkerReply =
  | { kind: 'progress'; id: number; pass: number; done: number }
  | { kind: 'done'; id: number; pass: number; hashes: BlobHashes }
  | { kind: 'failed'; id: number; readFailed: boolean; message: string };

