// The Line Tools worker: sorts and compares large lists, transforms large text and
// runs replacement patterns off the page's thread.
import { runMatch } from '../../lib/regex/matchCore';
import { serveTasks } from '../../lib/worker/serveTasks';
import { runLineJob, type LineJob } from './lineJobs';
import { transformPlain } from './transformText';

const tasks = {
  run: (job: LineJob) => runLineJob(job),
  transform: transformPlain,
  match: runMatch,
};
export type LineTasks = typeof tasks;

serveTasks(tasks, { failureLog: 'Failed to run the Line Tools job' });
