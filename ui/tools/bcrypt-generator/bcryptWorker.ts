// Hashing and verifying off the page: bcrypt at a high cost runs for seconds in
// one synchronous step, and only ending the worker can stop it.
import bcrypt from 'bcryptjs';
import type { NumberedMessage } from '../../lib/worker/killableWorker';
import type { BcryptAnswer, BcryptJob } from './bcryptJobs';

self.onmessage = (event: MessageEvent<NumberedMessage<BcryptJob>>) => {
  const { id, ...job } = event.data;
  let result: BcryptAnswer;
  try {
    result =
      job.op === 'hash'
        ? { ok: true, hash: bcrypt.hashSync(job.text, bcrypt.genSaltSync(job.cost)) }
        : { ok: true, match: bcrypt.compareSync(job.text, job.hash) };
  } catch (error) {
    result = { ok: false, message: error instanceof Error ? error.message : '' };
  }
  self.postMessage({ id, result });
};
