/// <reference lib="webworker" />
// Counts a long text's characters, words and lines off the interface thread.
import { serveTasks } from '../../lib/worker/serveTasks';
import { textStatistics } from '../../lib/tokens/textStatistics';

const tasks = { statistics: (text: string) => textStatistics(text) };
export type StatisticsTasks = typeof tasks;

serveTasks(tasks, { failureLog: 'Failed to count the text' });
