// The regex worker: runs one job at a time with the matching core. The page kills
// it when a job runs too long or a newer one arrives.

import type { NumberedMessage, NumberedReply } from '../worker/killableWorker';
import { matchLines, runMatch } from './matchCore';
import type { RegexJob, RegexJobResult } from './protocol';

self.onmessage = (event: MessageEvent<NumberedMessage<RegexJob>>) => {
  const job = event.data;
  const result = job.kind === 'run' ? runMatch(job.request) : matchLines(job.request);
  self.postMessage({ id: job.id, result } satisfies NumberedReply<RegexJobResult>);
};
