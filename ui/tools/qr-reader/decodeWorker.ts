// Decodes off the page, so that a large photo never freezes the view; the page ends
// this worker when a decode takes too long or a newer image arrives.
import type { NumberedMessage, NumberedReply } from '../../lib/worker/killableWorker';
import { decodeQr, type DecodedCode } from './decodeQr';

export interface DecodeJob {
  data: Uint8ClampedArray;
  width: number;
  height: number;
}

self.onmessage = (event: MessageEvent<NumberedMessage<DecodeJob>>) => {
  const { id, data, width, height } = event.data;
  self.postMessage({ id, result: decodeQr(data, width, height) } satisfies NumberedReply<DecodedCode | null>);
};
