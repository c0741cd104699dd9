// The redactor's worker: large texts are scanned here so typing never waits.
import type { NumberedMessage, NumberedReply } from '../../lib/worker/killableWorker';
import { runRedactJob, type RedactJob, type RedactView } from './redactJob';

self.onmessage = (event: MessageEvent<NumberedMessage<RedactJob>>) => {
  self.postMessage({ id: event.data.id, result: runRedactJob(event.data) } satisfies NumberedReply<RedactView>);
};
