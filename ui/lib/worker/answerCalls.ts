/// <reference lib="webworker" />
// The worker side of a page-or-worker task: every call runs `work` on the arguments sent and
// answers in the compute workers' protocol, a thrown error as the crash message.
import { CORE_CRASHED } from '../core/failure';
import type { CoreWorkerReply, CoreWorkerRequest } from '../core/serveCoreTasks';

// eslint-disable-next-line @typescript-eslint/no-explicit-any -- each worker states its own argument types
export function answerCalls(work: (...args: any[]) => unknown, failureLog: string): void {
  const scope = self as unknown as DedicatedWorkerGlobalScope;
  scope.onmessage = (event: MessageEvent<CoreWorkerRequest>) => {
    const { id, args } = event.data;
    let reply: CoreWorkerReply;
    try {
      reply = { id, result: { ok: true, value: work(...args) } };
    } catch (error) {
      console.error(failureLog, error);
      reply = { id, result: { ok: false, error: { message: CORE_CRASHED, failure: 'crashed' } } };
    }
    scope.postMessage(reply);
  };
}
