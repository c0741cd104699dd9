// The redactor's worker: large texts are scanned here so typing never waits.
import { serveTasks } from '../../lib/worker/serveTasks';
import { runRedactJob, type RedactJob } from './redactJob';

serveTasks({ redact: (job: RedactJob) => runRedactJob(job) }, { failureLog: 'Failed to redact the text' });
