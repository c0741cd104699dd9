// The JWT Decoder's worker: long tokens are decoded here, so typing never waits.
import { serveTasks } from '../../lib/worker/serveTasks';
import { decodeForView } from './decodeTask';

const tasks = { decodeForView };
export type JwtTasks = typeof tasks;

serveTasks(tasks);
