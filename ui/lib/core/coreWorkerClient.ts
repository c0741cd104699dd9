// Calls core routines, or a tool's worker tasks (serveCoreTasks), in a dedicated
// worker. The worker starts on first use; if it dies or a call runs past its time
// limit, it is stopped, every pending call gets an error, and the next call starts
// a fresh worker.
import type { CoreResult } from './coreModule';
import { CORE_CANCELLED, CORE_CRASHED, CORE_TIMED_OUT } from './failure';
import type { CoreWorkerReply, CoreWorkerRequest } from './serveCoreTasks';

export type { CoreWorkerReply, CoreWorkerRequest } from './serveCoreTasks';

export interface CoreWorkerCallOptions {
  timeoutMs?: number;
  /** Buffers of the arguments to move into the worker rather than copy. */
  transfer?: Transferable[];
}

type Pending = { resolve: (result: CoreResult<unknown>) => void; timer?: ReturnType<typeof setTimeout> };

const failure = (message: string, kind: 'crashed' | 'timed-out'): CoreResult<never> => ({
  ok: false,
  error: { message, failure: kind },
});

export class CoreWorker {
  private worker: Worker | null = null;
  private readonly pending = new Map<number, Pending>();
  private nextId = 1;

  constructor(private readonly startWorker: () => Worker = defaultWorker) {}

  call<T = string | Uint8Array>(name: string, args: unknown[], options: CoreWorkerCallOptions = {}): Promise<CoreResult<T>> {
    const worker = this.ensureWorker();
    const id = this.nextId++;
    return new Promise((resolve) => {
      const entry: Pending = { resolve: resolve as Pending['resolve'] };
      if (options.timeoutMs !== undefined) {
        entry.timer = setTimeout(() => this.stop(failure(CORE_TIMED_OUT, 'timed-out')), options.timeoutMs);
      }
      this.pending.set(id, entry);
      worker.postMessage({ id, name, args } satisfies CoreWorkerRequest, { transfer: options.transfer ?? [] });
    });
  }

  /** Whether a call is still waiting for its answer. */
  get busy(): boolean {
    return this.pending.size > 0;
  }

  terminate(): void {
    this.stop(failure(CORE_CANCELLED, 'crashed'));
  }

  private ensureWorker(): Worker {
    if (this.worker) return this.worker;
    const worker = this.startWorker();
    worker.onmessage = (event: MessageEvent<CoreWorkerReply>) => {
      const entry = this.pending.get(event.data.id);
      if (!entry) return;
      this.pending.delete(event.data.id);
      clearTimeout(entry.timer);
      entry.resolve(event.data.result);
    };
    worker.onerror = (event) => {
      console.error('Failed to run the core worker', event.message);
      this.stop(failure(CORE_CRASHED, 'crashed'));
    };
    this.worker = worker;
    return worker;
  }

  // Ends the worker and answers every call still waiting with `result`.
  private stop(result: CoreResult<never>): void {
    this.worker?.terminate();
    this.worker = null;
    for (const entry of this.pending.values()) {
      clearTimeout(entry.timer);
      entry.resolve(result);
    }
    this.pending.clear();
  }
}

function defaultWorker(): Worker {
  return new Worker(new URL('./coreWorker.ts', import.meta.url), { type: 'module' });
}
