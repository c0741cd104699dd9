// What the page asks the bcrypt worker, and what it answers.
import { KillableWorker } from '../../lib/worker/killableWorker';

export type BcryptJob = { op: 'hash'; text: string; cost: number } | { op: 'verify'; text: string; hash: string };

export type BcryptAnswer = { ok: true; hash?: string; match?: boolean } | { ok: false; message: string };

const startWorker = () => new Worker(new URL('./bcryptWorker.ts', import.meta.url), { type: 'module' });

/** The calls of one view; a cancelled or crashed worker is replaced on the next call. */
export function bcryptJobs(): KillableWorker<BcryptJob, BcryptAnswer> {
  return new KillableWorker<BcryptJob, BcryptAnswer>(startWorker, (message) => console.error('Failed to run bcrypt:', message));
}
