// The page's side of every worker: calls the worker's tasks by name, typed from
// what the worker serves. The worker starts on the first call. A call past its
// time limit, a worker error or terminate() ends the worker and settles every
// waiting call with why it ended; the next call starts a fresh worker. Killing the
// worker is the only way to stop work stuck inside one step (a backtracking
// pattern, an aborted module), so whoever owns a TaskWorker ends it with its view.
// A call may listen to the progress its task reports before the answer.
import type { CoreResult } from '../core/coreModule';
import { CORE_CANCELLED, CORE_CRASHED, CORE_TIMED_OUT } from '../core/failure';
import type { TaskArgs, TaskMap, TaskProgress, TaskProgressMessage, TaskReply, TaskRequest, TaskValue } from './protocol';

export interface TaskCallOptions<P = never> {
  /** The worker is ended when the call has not been answered after this long. */
  timeoutMs?: number;
  /** Buffers of the arguments to move into the worker rather than copy. */
  transfer?: Transferable[];
  /** Told each progress report of the task, until its answer. */
  onProgress?: (progress: P) => void;
}

export type StopReason = 'timed-out' | 'crashed' | 'cancelled';

const STOPPED: Record<StopReason, CoreResult<never>> = {
  'timed-out': { ok: false, error: { message: CORE_TIMED_OUT, failure: 'timed-out' } },
  crashed: { ok: false, error: { message: CORE_CRASHED, failure: 'crashed' } },
  cancelled: { ok: false, error: { message: CORE_CANCELLED, failure: 'cancelled' } },
};

type Waiting = {
  settle: (result: CoreResult<unknown>) => void;
  onProgress?: (progress: never) => void;
  timer?: ReturnType<typeof setTimeout>;
};

export interface TaskWorkerOptions {
  /** Names the worker in the console when it fails. */
  name?: string;
  /** Runs on each new worker before its first request (hands over the page's compiled core). */
  prepare?: (worker: Worker) => void;
}

export class TaskWorker<S extends TaskMap = TaskMap> {
  private worker: Worker | null = null;
  private readonly waiting = new Map<number, Waiting>();
  private nextId = 1;

  constructor(
    private readonly startWorker: () => Worker,
    private readonly options: TaskWorkerOptions = {},
  ) {}

  call<K extends keyof S & string>(
    name: K,
    args: TaskArgs<S[K]>,
    options: TaskCallOptions<TaskProgress<S[K]>> = {},
  ): Promise<CoreResult<TaskValue<S[K]>>> {
    const worker = this.ensureWorker();
    const id = this.nextId++;
    return new Promise((settle) => {
      const entry: Waiting = { settle: settle as Waiting['settle'], onProgress: options.onProgress as Waiting['onProgress'] };
      if (options.timeoutMs !== undefined) entry.timer = setTimeout(() => this.stop('timed-out'), options.timeoutMs);
      this.waiting.set(id, entry);
      worker.postMessage({ id, name, args } satisfies TaskRequest, { transfer: options.transfer ?? [] });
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
    worker.onmessage = (event: MessageEvent<TaskReply | TaskProgressMessage>) => {
      const entry = this.waiting.get(event.data.id);
      if (!entry) return;
      if ('progress' in event.data) {
        entry.onProgress?.(event.data.progress as never);
        return;
      }
      this.waiting.delete(event.data.id);
      clearTimeout(entry.timer);
      entry.settle(event.data.result);
    };
    worker.onerror = (event) => {
      console.error(`Failed to run the ${this.options.name ?? 'task'} worker`, event.message);
      this.stop('crashed');
    };
    this.options.prepare?.(worker);
    this.worker = worker;
    return worker;
  }

  private stop(reason: StopReason): void {
    this.worker?.terminate();
    this.worker = null;
    const waiting = [...this.waiting.values()];
    this.waiting.clear();
    for (const entry of waiting) {
      clearTimeout(entry.timer);
      entry.settle(STOPPED[reason]);
    }
  }
}
