/// <reference lib="webworker" />
// Cleans long texts off the interface thread; answers in the compute workers' protocol.
import { CORE_CRASHED } from '../../lib/core/failure';
import type { CoreWorkerReply, CoreWorkerRequest } from '../../lib/core/serveCoreTasks';
import { clean } from './clean';
import type { CleanOptions } from './options';

const scope = self as unknown as DedicatedWorkerGlobalScope;
scope.onmessage = (event: MessageEvent<CoreWorkerRequest>) => {
  const { id, args } = event.data;
  let reply: CoreWorkerReply;
  try {
    reply = { id, result: { ok: true, value: clean(args[0] as string, args[1] as CleanOptions) } };
  } catch (error) {
    console.error('Failed to clean the text', error);
    reply = { id, result: { ok: false, error: { message: CORE_CRASHED, failure: 'crashed' } } };
  }
  scope.postMessage(reply);
};
