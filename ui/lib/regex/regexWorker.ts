// The regex worker: runs one job at a time with the matching core. The page kills
// it when a job runs too long or a newer one arrives.
import { serveTasks } from '../worker/serveTasks';
import { matchLines, runMatch } from './matchCore';

const tasks = { run: runMatch, lines: matchLines };
export type RegexTasks = typeof tasks;

serveTasks(tasks, { failureLog: 'Failed to run the pattern' });
