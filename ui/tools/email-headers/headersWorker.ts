// The Email Header Analyzer's worker: long header blocks are read here, so typing never waits.
import { serveTasks } from '../../lib/worker/serveTasks';
import { analyze } from './analyzeTask';

const tasks = { analyze };
export type HeaderTasks = typeof tasks;

serveTasks(tasks);
