/// <reference lib="webworker" />
// Counts a long text's characters, words and lines off the interface thread.
import { serveTasks } from '../../lib/worker/serveTasks';
import { textStatistics } from '../../lib/tokens/textStatistics';

serveTasks({ statistics: (text: string) => textStatistics(text) }, { failureLog: 'Failed to count the text' });
