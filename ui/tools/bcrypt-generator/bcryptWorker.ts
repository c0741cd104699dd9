// Hashing and verifying off the page: bcrypt at a high cost runs for seconds in
// one synchronous step, and only ending the worker can stop it.
import bcrypt from 'bcryptjs';
import { serveTasks } from '../../lib/worker/serveTasks';
import type { BcryptAnswer } from './bcryptJobs';

function answer(work: () => BcryptAnswer): BcryptAnswer {
  try {
    return work();
  } catch (error) {
    return { ok: false, message: error instanceof Error ? error.message : '' };
  }
}

const tasks = {
  hash: (text: string, cost: number) => answer(() => ({ ok: true, hash: bcrypt.hashSync(text, bcrypt.genSaltSync(cost)) })),
  verify: (text: string, hash: string) => answer(() => ({ ok: true, match: bcrypt.compareSync(text, hash) })),
};
export type BcryptTasks = typeof tasks;

serveTasks(tasks);
