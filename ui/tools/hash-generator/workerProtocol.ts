import type { DigestType, HmacType } from './algorithms';
import type { BlobHashes } from './hashBlob';

/** Main thread to hash worker. A new run supersedes the one before it. */
export type WorkerRequest =
  | { kind: 'run'; id: number; blob: Blob; digests: DigestType[]; hmacs: HmacType[]; key: Uint8Array }
  | { kind: 'cancel'; id: number };

/** Hash worker to main thread. */
export type WorkerReply =
  | { kind: 'progress'; id: number; done: number }
  | { kind: 'done'; id: number; hashes: BlobHashes }
  | { kind: 'failed'; id: number; readFailed: boolean; message: string };
