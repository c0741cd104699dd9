/// <reference lib="webworker" />
// Inspects long texts off the interface thread; answers in the compute workers' protocol.
import type { CoreWorkerReply, CoreWorkerRequest } from '../../lib/core/serveCoreTasks';
import { CORE_CRASHED } from '../../lib/core/failure';
import { inspect } from './inspection';

const scope = self as unknown as DedicatedWorkerGlobalScope;
scope.onmessage = (event: MessageEvent<CoreWorkerRequest>) => {
  const { id, args } = event.data;
  let reply: CoreWorkerReply;
  try {
    reply = { id, result: { ok: true, value: inspect(args[0] as string) } };
  } catch (error) {
    console.error('Failed to inspect the text', error);
    reply = { id, result: { ok: false, error: { message: CORE_CRASHED, failure: 'crashed' } } };
  }
  scope.postMessage(reply);
};
