/// <reference lib="webworker" />
// The one encoder worker: runs each request and answers by its id, the encoded bytes transferred.
import { errorMessage, type EncodeReply, type EncodeRequest } from './encodeProtocol';
import { processPixels } from './processPixels';

const scope = self as unknown as DedicatedWorkerGlobalScope;

scope.onmessage = async (event: MessageEvent<EncodeRequest>) => {
  const { id, options, width, height, data } = event.data;
  let reply: EncodeReply;
  try {
    const result = await processPixels({ data, width, height }, options);
    reply = { id, result };
    scope.postMessage(reply, [result.bytes.buffer]);
  } catch (error) {
    reply = { id, error: errorMessage(error) };
    scope.postMessage(reply);
  }
};
