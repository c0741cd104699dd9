/// <reference lib="webworker" />
// Large schemas are parsed and laid out here, so typing into them stays smooth.
import type { NumberedMessage, NumberedReply } from '../../../lib/worker/killableWorker';
import { readText, type Reading } from './reading';

export type ReadingRequest = { text: string };

const scope = self as unknown as DedicatedWorkerGlobalScope;
scope.onmessage = (event: MessageEvent<NumberedMessage<ReadingRequest>>) => {
  const { id, text } = event.data;
  scope.postMessage({ id, result: readText(text) } satisfies NumberedReply<Reading>);
};
