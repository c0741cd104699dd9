/// <reference lib="webworker" />
// The body of every worker: runs the named task for each request (synchronous or
// async) and answers with its value, or with the failure that ended it. A worker
// entry is one call: `serveTasks({ name: (...args) => value })`, and exports the
// type of what it serves for the page's TaskWorker. A task that reports progress
// calls `this.progress(value)` (declared `this: TaskContext<P>`).
import { CORE_CRASHED, CORE_UNAVAILABLE, CoreFailure } from '../core/failure';
import type { CoreResult } from '../core/coreModule';
import { Transferred, type TaskContext, type TaskMap, type TaskProgressMessage, type TaskReply, type TaskRequest } from './protocol';

export interface ServeTasksOptions {
  /** Answers, with its whole result, a request no task is named for (the shared core worker runs bindings by name). */
  otherwise?: (name: string, args: unknown[]) => CoreResult<unknown> | Promise<CoreResult<unknown>>;
  /** Takes a message that is not a request (the page's compiled core); true when it was one. */
  control?: (data: unknown) => boolean;
  /** Written to the console beside an error a task threw. */
  failureLog?: string;
}

const failed = (message: string, failure: CoreFailure['failure']): CoreResult<never> => ({ ok: false, error: { message, failure } });

/** Runs one request; a thrown CoreFailure is the module's failure, anything else a crash. */
export async function runTask(
  tasks: TaskMap,
  request: Pick<TaskRequest, 'name' | 'args'>,
  options: ServeTasksOptions = {},
  context: TaskContext = { progress: () => {} },
): Promise<{ result: CoreResult<unknown>; transfer: Transferable[] }> {
  const { name, args } = request;
  try {
    const task = tasks[name];
    if (!task) {
      if (options.otherwise) return { result: await options.otherwise(name, args), transfer: [] };
      console.error(`Failed to find the worker task ${name}`);
      return { result: failed(CORE_UNAVAILABLE, 'unavailable'), transfer: [] };
    }
    const value = await task.apply(context, args);
    if (value instanceof Transferred) return { result: { ok: true, value: value.value }, transfer: value.transfer };
    return { result: { ok: true, value }, transfer: [] };
  } catch (error) {
    if (error instanceof CoreFailure) return { result: failed(error.message, error.failure), transfer: [] };
    console.error(options.failureLog ?? `Failed to run the worker task ${name}`, error);
    return { result: failed(CORE_CRASHED, 'crashed'), transfer: [] };
  }
}

export type PostTaskMessage = (message: TaskReply | TaskProgressMessage, transfer: Transferable[]) => void;

/** Handles one message a worker receives, answering through `post`; serveTasks binds it to the worker. */
export function taskMessageHandler(tasks: TaskMap, post: PostTaskMessage, options: ServeTasksOptions = {}): (data: unknown) => Promise<void> {
  return async (data) => {
    if (options.control?.(data)) return;
    // Anything that is not a request (the compiled core, to a worker that has no use for it) is not answered.
    if (typeof (data as Partial<TaskRequest> | null)?.name !== 'string') return;
    const request = data as TaskRequest;
    const { id } = request;
    const context: TaskContext = { progress: (progress) => post({ id, progress }, []) };
    const { result, transfer } = await runTask(tasks, request, options, context);
    post({ id, result }, transfer);
  };
}

export function serveTasks(tasks: TaskMap, options: ServeTasksOptions = {}): void {
  const scope = self as unknown as DedicatedWorkerGlobalScope;
  const handle = taskMessageHandler(tasks, (message, transfer) => scope.postMessage(message, { transfer }), options);
  scope.onmessage = (event: MessageEvent) => void handle(event.data);
}
