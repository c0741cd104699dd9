// The Line Tools worker: sorts and compares large lists off the page's thread.
import { serveTasks } from '../../lib/worker/serveTasks';
import { runLineJob, type LineJob } from './lineJobs';

const tasks = { run: (job: LineJob) => runLineJob(job) };
export type LineTasks = typeof tasks;

serveTasks(tasks, { failureLog: 'Failed to run the Line Tools job' });
