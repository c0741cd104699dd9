// The redactor's worker: large texts are scanned here so typing never waits.
import { serveTasks } from '../../lib/worker/serveTasks';
import { runRedactJob, type RedactJob } from './redactJob';

const tasks = { redact: (job: RedactJob) => runRedactJob(job) };
export type RedactTasks = typeof tasks;

serveTasks(tasks, { failureLog: 'Failed to redact the text' });
