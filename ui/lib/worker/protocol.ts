// The one message format between the page and every worker: a numbered request
// names a task and its arguments; the answer carries the same number and the
// task's value or the failure that ended it. Before its answer a task may send
// progress under the same number. The page's side is TaskWorker, the worker's
// side serveTasks.
import type { CoreResult } from '../core/coreModule';

export interface TaskRequest {
  id: number;
  name: string;
  args: unknown[];
}

export interface TaskReply {
  id: number;
  result: CoreResult<unknown>;
}

/** How far a task has come, sent while it works. */
export interface TaskProgressMessage {
  id: number;
  progress: unknown;
}

/** A task that reports progress declares `this: TaskContext<P>` and calls `this.progress(p)`. */
export interface TaskContext<P = unknown> {
  progress(value: P): void;
}

/** Sent first to a worker that runs the core: the module the page compiled. */
export interface CompiledCoreMessage {
  compiledCore: WebAssembly.Module;
}

/** A task's answer with buffers to move to the page rather than copy. */
export class Transferred<T> {
  constructor(
    readonly value: T,
    readonly transfer: Transferable[],
  ) {}
}

/** What a worker serves: its tasks by name, as the page calls them. */
// eslint-disable-next-line @typescript-eslint/no-explicit-any -- each task states its own argument types
export type TaskMap = Record<string, (...args: any[]) => unknown>;

/** The arguments the page passes to a task. */
export type TaskArgs<F> = F extends (...args: infer A) => unknown ? A : never;

/** The value the page receives from a task (moved buffers unwrapped, promises awaited). */
export type TaskValue<F> = F extends (...args: never[]) => infer R ? Unwrapped<Awaited<R>> : never;

/** The progress a task reports to the page (never for a task that reports none). */
export type TaskProgress<F> = ThisParameterType<F> extends TaskContext<infer P> ? P : never;

type Unwrapped<V> = V extends Transferred<infer M> ? M : V;
