// What the bcrypt worker answers, and the view's worker.
import type { TaskWorker } from '../../lib/worker/taskWorker';
import type { BcryptTasks } from './bcryptWorker';

export type BcryptAnswer = { ok: true; hash?: string; match?: boolean } | { ok: false; message: string };

export type BcryptJobs = TaskWorker<BcryptTasks>;

export const startBcryptWorker = () => new Worker(new URL('./bcryptWorker.ts', import.meta.url), { type: 'module' });
