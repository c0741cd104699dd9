// Runs the optimiser off the page, so that a large SVG never freezes typing; the page
// ends this worker when a run takes too long or a newer input arrives.
import { serveTasks } from '../../lib/worker/serveTasks';
import { runSvgoJob } from './svgoRun';

const tasks = { run: runSvgoJob };
export type SvgoTasks = typeof tasks;

serveTasks(tasks);
