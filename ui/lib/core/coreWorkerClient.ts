// Calls core routines, or a tool's worker tasks (serveCoreTasks), in a dedicated
// worker. The worker starts on first use; if it dies or a call runs past its time
// limit, it is stopped, every pending call gets an error, and the next call starts
// a fresh worker.
import { KillableWorker, type StopReason } from '../worker/killableWorker';
import type { CoreResult } from './coreModule';
import { CORE_CANCELLED, CORE_CRASHED, CORE_TIMED_OUT } from './failure';
import { compiledCoreNow } from './compiledCore';
import type { CompiledCoreMessage, CoreWorkerRequest } from './serveCoreTasks';

export type { CoreWorkerReply, CoreWorkerRequest } from './serveCoreTasks';

export interface CoreWorkerCallOptions {
  timeoutMs?: number;
  /** Buffers of the arguments to move into the worker rather than copy. */
  transfer?: Transferable[];
}

const STOPPED: Record<StopReason, CoreResult<never>> = {
  'timed-out': { ok: false, error: { message: CORE_TIMED_OUT, failure: 'timed-out' } },
  crashed: { ok: false, error: { message: CORE_CRASHED, failure: 'crashed' } },
  cancelled: { ok: false, error: { message: CORE_CANCELLED, failure: 'crashed' } },
};

export class CoreWorker {
  private readonly worker: KillableWorker<Omit<CoreWorkerRequest, 'id'>, CoreResult<unknown>>;

  /** `runsCore`: the worker serves core tasks (serveCoreTasks) and takes the page's compiled module. */
  constructor(startWorker: () => Worker = defaultWorker, runsCore = true) {
    this.worker = new KillableWorker(
      () => (runsCore ? handCompiledCore(startWorker()) : startWorker()),
      (message) => console.error('Failed to run the core worker', message),
    );
  }

  async call<T = string | Uint8Array>(name: string, args: unknown[], options: CoreWorkerCallOptions = {}): Promise<CoreResult<T>> {
    const settled = await this.worker.call({ name, args }, options);
    return (settled.ok ? settled.value : STOPPED[settled.reason]) as CoreResult<T>;
  }

  /** Whether a call is still waiting for its answer. */
  get busy(): boolean {
    return this.worker.busy;
  }

  terminate(): void {
    this.worker.terminate();
  }
}

/** Gives a new worker the page's compiled module, when there is one, before any request. */
function handCompiledCore(worker: Worker): Worker {
  const compiled = compiledCoreNow();
  if (compiled) {
    try {
      worker.postMessage({ compiledCore: compiled } satisfies CompiledCoreMessage);
    } catch (error) {
      // An engine that cannot pass a module to a worker: the worker loads its own.
      console.error('Failed to hand the compiled core to a worker', error);
    }
  }
  return worker;
}

function defaultWorker(): Worker {
  return new Worker(new URL('./coreWorker.ts', import.meta.url), { type: 'module' });
}
