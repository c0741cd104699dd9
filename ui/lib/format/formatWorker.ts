/// <reference lib="webworker" />
// The format worker: beautifies and minifies off the page's thread. Library code
// cannot be interrupted, so the page ends this worker to stop a run.
import { receivesCompiledCore } from '../core/serveCoreTasks';
import { serveTasks } from '../worker/serveTasks';
import { formatSafely } from './formatSafely';

const tasks = { format: formatSafely };
export type FormatTasks = typeof tasks;

serveTasks(tasks, { control: receivesCompiledCore });
