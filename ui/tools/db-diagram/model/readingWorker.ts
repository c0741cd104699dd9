/// <reference lib="webworker" />
// Large schemas are parsed and laid out here, so typing into them stays smooth.
import { serveTasks } from '../../../lib/worker/serveTasks';
import { readText } from './reading';

const tasks = { read: (text: string) => readText(text) };
export type ReadingTasks = typeof tasks;

serveTasks(tasks, { failureLog: 'Failed to read the DBML in the worker' });
