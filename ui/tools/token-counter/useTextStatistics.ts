// The settled text's statistics: on the page for short texts, in a worker for long ones (a
// 10 MB text takes the page's thread for well over 100 ms).
import { textStatistics, type TextStatistics } from '../../lib/tokens';
import { useCoreTask, type CoreTask } from '../../lib/core/useCoreTask';
import type { StatisticsTasks } from './statisticsWorker';

const WORKER_THRESHOLD = 200_000;

const counting: CoreTask<string, TextStatistics, string, StatisticsTasks> = {
  onPage: (text) => textStatistics(text),
  offPage: (text) => text.length > WORKER_THRESHOLD,
  worker: {
    start: () => new Worker(new URL('./statisticsWorker.ts', import.meta.url), { type: 'module' }),
    request: (text) => ({ name: 'statistics', args: [text] }),
    core: false,
  },
  timeoutMs: 60_000,
};

/** Null while a long text is still being counted, so no figure belongs to an older text. */
export function useTextStatistics(text: string): TextStatistics | null {
  const state = useCoreTask(text === '' ? null : text, counting);
  return text === '' || state.pending ? null : state.value;
}
