// A TaskWorker for a worker that runs the core (serveCoreTasks): each worker it
// starts is handed the page's compiled module first, so it does not fetch and
// compile the binary again.
import { TaskWorker, type TaskWorkerOptions } from '../worker/taskWorker';
import type { CompiledCoreMessage, TaskMap } from '../worker/protocol';
import { compiledCoreNow } from './compiledCore';
import type { CoreArgument } from './coreModule';

export type { CoreWorkerReply, CoreWorkerRequest } from './serveCoreTasks';

/** Gives a new worker the page's compiled module, when there is one, before any request. */
export function handCompiledCore(worker: Worker): void {
  const compiled = compiledCoreNow();
  if (!compiled) return;
  try {
    worker.postMessage({ compiledCore: compiled } satisfies CompiledCoreMessage);
  } catch (error) {
    // An engine that cannot pass a module to a worker: the worker loads its own.
    console.error('Failed to hand the compiled core to a worker', error);
  }
}

/** What the shared core worker serves: every binding, by name. */
export type CoreBindings = Record<string, (...args: CoreArgument[]) => string | Uint8Array>;

/** A worker running core tasks; without `startWorker`, the shared worker that runs bindings by name. */
export class CoreWorker<S extends TaskMap = CoreBindings> extends TaskWorker<S> {
  constructor(startWorker: () => Worker = defaultWorker, options: TaskWorkerOptions = {}) {
    super(startWorker, { name: 'core', prepare: handCompiledCore, ...options });
  }
}

function defaultWorker(): Worker {
  return new Worker(new URL('./coreWorker.ts', import.meta.url), { type: 'module' });
}
