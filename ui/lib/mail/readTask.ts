// How the view reads a message: always in the worker, with the 30-second limit.
// After the worker stopped on a message, that message is answered with an error
// rather than read again on the page, where it could freeze or crash the window.
import type { CoreTask } from '../core/useCoreTask';
import { readMessage, type ReadResult } from './readMessage';

export interface ReadInput {
  bytes: Uint8Array;
  /** The opened file: the worker reads it itself, so 100 MB is not copied on the page's thread. */
  file?: Blob;
}

export const READ_TASK: CoreTask<ReadInput, ReadResult> = {
  // Only where workers cannot run at all.
  page: (core, input) => readMessage(core, input.bytes),
  worker: {
    start: () => new Worker(new URL('./mailWorker.ts', import.meta.url), { type: 'module' }),
    request: (input) => ({ name: 'read', args: [input.file ?? input.bytes.slice()] }),
  },
  offPage: () => true,
  timeoutMs: 30_000,
};
