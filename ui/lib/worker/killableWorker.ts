// A dedicated worker that can be stopped at any point. Calls are numbered; each
// answer settles its call. A call past its time limit, a worker error, or
// terminate() ends the worker and settles every waiting call with why it ended;
// the next call starts a fresh worker. Killing the worker is the only way to stop
// work that is stuck inside one step (a backtracking pattern, an aborted module).

export type StopReason = 'timed-out' | 'crashed' | 'cancelled';

export type Settled<R> = { ok: true; value: R } | { ok: false; reason: StopReason };

export interface KillableCallOptions {
  timeoutMs?: number;
  transfer?: Transferable[];
}

/** What the worker receives: the call's number beside the payload's own fields. */
export type NumberedMessage<P> = P & { id: number };

/** What the worker answers: the same number and its result. */
export interface NumberedReply<R> {
  id: number;
  result: R;
}

type Waiting<R> = { settle: (settled: Settled<R>) => void; timer?: ReturnType<typeof setTimeout> };

export class KillableWorker<P extends object, R> {
  private worker: Worker | null = null;
  private readonly waiting = new Map<number, Waiting<R>>();
  private nextId = 1;

  constructor(
    private readonly startWorker: () => Worker,
    /** Told of a worker error before the calls are settled (for the console). */
    private readonly onError: (message: string) => void = () => {},
  ) {}

  call(payload: P, options: KillableCallOptions = {}): Promise<Settled<R>> {
    const worker = this.ensureWorker();
    const id = this.nextId++;
    return new Promise((settle) => {
      const entry: Waiting<R> = { settle };
      if (options.timeoutMs !== undefined) {
        entry.timer = setTimeout(() => this.stop('timed-out'), options.timeoutMs);
      }
      this.waiting.set(id, entry);
      worker.postMessage({ ...payload, id } as NumberedMessage<P>, { transfer: options.transfer ?? [] });
    });
  }

  /** Whether a call is still waiting for its answer. */
  get busy(): boolean {
    return this.waiting.size > 0;
  }

  /** Ends the worker; waiting calls settle as cancelled. */
  terminate(): void {
    this.stop('cancelled');
  }

  private ensureWorker(): Worker {
    if (this.worker) return this.worker;
    const worker = this.startWorker();
    worker.onmessage = (event: MessageEvent<NumberedReply<R>>) => {
      const entry = this.waiting.get(event.data.id);
      if (!entry) return;
      this.waiting.delete(event.data.id);
      clearTimeout(entry.timer);
      entry.settle({ ok: true, value: event.data.result });
    };
    worker.onerror = (event) => {
      this.onError(event.message);
      this.stop('crashed');
    };
    this.worker = worker;
    return worker;
  }

  private stop(reason: StopReason): void {
    this.worker?.terminate();
    this.worker = null;
    for (const entry of this.waiting.values()) {
      clearTimeout(entry.timer);
      entry.settle({ ok: false, reason });
    }
    this.waiting.clear();
  }
}
