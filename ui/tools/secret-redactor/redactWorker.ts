// The redactor's worker: large texts are scanned here so typing never waits.
import type { NumberedMessage, NumberedReply } from '../../lib/worker/killableWorker';
import type { RedactResult } from '../../lib/redact';
import { runRedactJob, type RedactJob } from './redactJob';

self.onmessage = (event: MessageEvent<NumberedMessage<RedactJob>>) => {
  self.postMessage({ id: event.data.id, result: runRedactJob(event.data) } satisfies NumberedReply<RedactResult>);
};
