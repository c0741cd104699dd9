// Runs the optimiser off the page, so that a large SVG never freezes typing; the page
// ends this worker when a run takes too long or a newer input arrives.
import type { NumberedMessage, NumberedReply } from '../../lib/worker/killableWorker';
import { runSvgoJob, type SvgoJob, type SvgoReply } from './svgoRun';

self.onmessage = async (event: MessageEvent<NumberedMessage<SvgoJob>>) => {
  const result = await runSvgoJob(event.data);
  self.postMessage({ id: event.data.id, result } satisfies NumberedReply<SvgoReply>);
};
