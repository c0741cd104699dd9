// The body of a core worker: loads the module in the worker, runs the named task
// for each request and answers with its value or the module's failure. A tool with
// work of its own gives its tasks in a small worker entry of its own; the shared
// entry (coreWorker.ts) runs single bindings.
import type { CoreResult } from './coreModule';
import { CORE_CRASHED, CORE_UNAVAILABLE, CoreFailure } from './failure';
import { receiveCompiledCore } from './compiledCore';
import { loadCore, type Core } from './loadCore';

export interface CoreWorkerRequest {
  id: number;
  name: string;
  args: unknown[];
}

/** Sent first to a worker the page starts: the module the page compiled. */
export interface CompiledCoreMessage {
  compiledCore: WebAssembly.Module;
}

export interface CoreWorkerReply {
  id: number;
  result: CoreResult<unknown>;
}

/** A task's answer with buffers to move to the page rather than copy. */
export class Transferred<T> {
  constructor(
    readonly value: T,
    readonly transfer: Transferable[],
  ) {}
}

export type CoreTaskHandler = (core: Core, ...args: never[]) => unknown;

export interface ServeOptions {
  moduleName?: string;
  /** Answers a request no task is named for (the shared worker runs bindings by name). */
  otherwise?: (core: Core, name: string, args: unknown[]) => CoreResult<unknown>;
}

const failed = (message: string, failure: CoreFailure['failure']): CoreResult<never> => ({
  ok: false,
  error: { message, failure },
});

export function runCoreTask(
  core: Core,
  handlers: Record<string, CoreTaskHandler>,
  request: CoreWorkerRequest,
  options: ServeOptions = {},
): { result: CoreResult<unknown>; transfer: Transferable[] } {
  const { name, args } = request;
  try {
    const handler = handlers[name];
    if (!handler) {
      if (options.otherwise) return { result: options.otherwise(core, name, args), transfer: [] };
      console.error(`Failed to find the core worker task ${name}`);
      return { result: failed(CORE_UNAVAILABLE, 'unavailable'), transfer: [] };
    }
    const value = (handler as (core: Core, ...rest: unknown[]) => unknown)(core, ...args);
    if (value instanceof Transferred) return { result: { ok: true, value: value.value }, transfer: value.transfer };
    return { result: { ok: true, value }, transfer: [] };
  } catch (error) {
    if (error instanceof CoreFailure) return { result: failed(error.message, error.failure), transfer: [] };
    console.error(`Failed to run the core worker task ${name}`, error);
    return { result: failed(CORE_CRASHED, 'crashed'), transfer: [] };
  }
}

export function serveCoreTasks(handlers: Record<string, CoreTaskHandler>, options: ServeOptions = {}): void {
  self.onmessage = async (event: MessageEvent<CoreWorkerRequest | CompiledCoreMessage>) => {
    if ('compiledCore' in event.data) {
      receiveCompiledCore(event.data.compiledCore);
      return;
    }
    const { id } = event.data;
    let core: Core;
    try {
      core = await loadCore(options.moduleName);
    } catch {
      // The next request tries the load again.
      self.postMessage({ id, result: failed(CORE_UNAVAILABLE, 'unavailable') } satisfies CoreWorkerReply);
      return;
    }
    const { result, transfer } = runCoreTask(core, handlers, event.data, options);
    self.postMessage({ id, result } satisfies CoreWorkerReply, { transfer });
  };
}
