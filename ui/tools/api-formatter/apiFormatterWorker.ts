// API Formatter's worker: converts long inputs off the page's thread, with the same engine's JSON and form rules.
import { serveTasks } from '../../lib/worker/serveTasks';
import { convert, type Mode } from './conversions';

const tasks = { convert: (mode: Mode, input: string) => convert(mode, input) };
export type ApiFormatterTasks = typeof tasks;

serveTasks(tasks, { failureLog: 'Failed to convert the input' });
