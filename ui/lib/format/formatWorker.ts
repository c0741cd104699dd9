/// <reference lib="webworker" />
// The format worker: beautifies and minifies off the page's thread. Library code
// cannot be interrupted, so the page ends this worker to stop a run.
import { loadCore } from '../core/loadCore';
import { CORE_UNAVAILABLE } from '../core/failure';
import type { NumberedMessage, NumberedReply } from '../worker/killableWorker';
import { formatHere } from './formatHere';
import type { FormatOptions, FormatResult } from './options';

export interface FormatRequest {
  text: string;
  options: FormatOptions;
}

const scope = self as unknown as DedicatedWorkerGlobalScope;
scope.onmessage = async (event: MessageEvent<NumberedMessage<FormatRequest>>) => {
  const { id, text, options } = event.data;
  let result: FormatResult;
  try {
    result = await formatHere(text, options, () => loadCore());
  } catch (error) {
    console.error('Failed to format the code', error);
    result = { ok: false, message: CORE_UNAVAILABLE };
  }
  scope.postMessage({ id, result } satisfies NumberedReply<FormatResult>);
};
