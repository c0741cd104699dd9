// A worker that runs core routines off the page's thread: long or untrusted work
// goes here, so a slow input never freezes the page and an abort kills only this.
import { loadCore } from './loadCore';
import type { CoreWorkerReply, CoreWorkerRequest } from './coreWorkerClient';

self.onmessage = async (event: MessageEvent<CoreWorkerRequest>) => {
  const { id, name, args } = event.data;
  let reply: CoreWorkerReply;
  try {
    const core = await loadCore();
    reply = { id, result: core.call(name, ...args) };
  } catch {
    reply = { id, result: { ok: false, error: { message: 'The processing module could not be loaded.', failure: 'unavailable' } } };
  }
  self.postMessage(reply);
};
