// Calls core routines in a dedicated worker. The worker starts on first use; if it
// dies or a call runs past its time limit, it is stopped, every pending call gets
// an error, and the next call starts a fresh worker.
import type { CoreArgument, CoreResult } from './coreModule';

export interface CoreWorkerRequest {
  id: number;
  name: string;
  args: CoreArgument[];
}

export interface CoreWorkerReply {
  id: number;
  result: CoreResult;
}

type Pending = { resolve: (result: CoreResult) => void; timer?: ReturnType<typeof setTimeout> };

const failure = (message: string, kind: 'crashed' | 'timed-out'): CoreResult => ({
  ok: false,
  error: { message, failure: kind },
});

export class CoreWorker {
  private worker: Worker | null = null;
  private readonly pending = new Map<number, Pending>();
  private nextId = 1;

  constructor(private readonly startWorker: () => Worker = defaultWorker) {}

  call(name: string, args: CoreArgument[], options: { timeoutMs?: number } = {}): Promise<CoreResult> {
    const worker = this.ensureWorker();
    const id = this.nextId++;
    return new Promise((resolve) => {
      const entry: Pending = { resolve };
      if (options.timeoutMs !== undefined) {
        entry.timer = setTimeout(() => this.stop(failure('The operation took too long and was stopped.', 'timed-out')), options.timeoutMs);
      }
      this.pending.set(id, entry);
      worker.postMessage({ id, name, args } satisfies CoreWorkerRequest);
    });
  }

  terminate(): void {
    this.stop(failure('The operation was cancelled.', 'crashed'));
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
      this.stop(failure('The processing module stopped unexpectedly. Try again.', 'crashed'));
    };
    this.worker = worker;
    return worker;
  }

  // Ends the worker and answers every call still waiting with `result`.
  private stop(result: CoreResult): void {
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
