// The body of a core worker: serveTasks whose tasks take the worker's core first.
// The module loads in the worker on the first request (from the module the page
// handed over, when it did); a failed load answers that request as unavailable
// and the next one tries again. The shared entry (coreWorker.ts) runs single
// bindings by name.
import type { CoreResult } from './coreModule';
import { receiveCompiledCore } from './compiledCore';
import { CORE_UNAVAILABLE, CoreFailure } from './failure';
import { loadCore, type Core } from './loadCore';
import { serveTasks } from '../worker/serveTasks';
import type { CompiledCoreMessage, TaskReply, TaskRequest } from '../worker/protocol';

export { Transferred } from '../worker/protocol';
export type { CompiledCoreMessage } from '../worker/protocol';
export type CoreWorkerRequest = TaskRequest;
export type CoreWorkerReply = TaskReply;

// eslint-disable-next-line @typescript-eslint/no-explicit-any -- each task states its own argument types
export type CoreTaskHandler = (core: Core, ...args: any[]) => unknown;

/** What a core worker serves to the page: its tasks without the core argument. */
export type CoreServed<H extends Record<string, CoreTaskHandler>> = {
  [K in keyof H]: H[K] extends (core: Core, ...args: infer A) => infer R ? (...args: A) => R : never;
};

export interface ServeOptions {
  moduleName?: string;
  /** Answers a request no task is named for (the shared worker runs bindings by name). */
  otherwise?: (core: Core, name: string, args: unknown[]) => CoreResult<unknown>;
}

/** Takes the page's compiled core, for a worker on serveTasks that loads the core only when it needs it. */
export function receivesCompiledCore(data: unknown): boolean {
  if (typeof data !== 'object' || data === null || !('compiledCore' in data)) return false;
  receiveCompiledCore((data as CompiledCoreMessage).compiledCore);
  return true;
}

async function workerCore(moduleName?: string): Promise<Core> {
  try {
    return await loadCore(moduleName);
  } catch {
    throw new CoreFailure(CORE_UNAVAILABLE, 'unavailable');
  }
}

export function serveCoreTasks(handlers: Record<string, CoreTaskHandler>, options: ServeOptions = {}): void {
  const tasks = Object.fromEntries(
    Object.entries(handlers).map(([name, handler]) => [name, async (...args: unknown[]) => handler(await workerCore(options.moduleName), ...args)]),
  );
  const { otherwise } = options;
  serveTasks(tasks, {
    otherwise: otherwise && (async (name, args) => otherwise(await workerCore(options.moduleName), name, args)),
    control: receivesCompiledCore,
  });
}
