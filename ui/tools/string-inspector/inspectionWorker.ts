/// <reference lib="webworker" />
// Inspects long texts off the interface thread.
import { serveTasks } from '../../lib/worker/serveTasks';
import { inspect } from './inspection';

const tasks = { inspect: (text: string) => inspect(text) };
export type InspectionTasks = typeof tasks;

serveTasks(tasks, { failureLog: 'Failed to inspect the text' });
