/// <reference lib="webworker" />
// Cleans long texts off the interface thread.
import { serveTasks } from '../../lib/worker/serveTasks';
import { clean } from './clean';
import type { CleanOptions } from './options';

const tasks = { clean: (text: string, options: CleanOptions) => clean(text, options) };
export type CleanTasks = typeof tasks;

serveTasks(tasks, { failureLog: 'Failed to clean the text' });
