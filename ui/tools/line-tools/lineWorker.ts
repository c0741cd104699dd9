// The Line Tools worker: sorts and compares large lists off the page's thread.
import type { NumberedMessage, NumberedReply } from '../../lib/worker/killableWorker';
import { runLineJob, type LineJob, type LineJobResult } from './lineJobs';

self.onmessage = (event: MessageEvent<NumberedMessage<LineJob>>) => {
  self.postMessage({ id: event.data.id, result: runLineJob(event.data) } satisfies NumberedReply<LineJobResult>);
};
