// The Case Converter's worker: long inputs are converted here, so typing never waits.
import { serveTasks } from '../../lib/worker/serveTasks';
import { convertAll } from './convertAll';

const tasks = { convertAll };
export type CaseTasks = typeof tasks;

serveTasks(tasks);
