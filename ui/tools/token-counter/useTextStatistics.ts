// The settled text's statistics: on the page for short texts, in a worker for long ones (a
// 10 MB text takes the page's thread for well over 100 ms).
import { textStatistics, type TextStatistics } from '../../lib/tokens';
import { usePageOrWorker } from '../../lib/worker/usePageOrWorker';

const WORKER_THRESHOLD = 200_000;

const counting = {
  page: (text: string) => (text === '' ? null : textStatistics(text)),
  offPage: (text: string) => text.length > WORKER_THRESHOLD,
  startWorker: () => new Worker(new URL('./statisticsWorker.ts', import.meta.url), { type: 'module' }),
  method: 'statistics',
  args: (text: string) => [text],
  timeoutMs: 60_000,
};

/** Null while a long text is still being counted, so no figure belongs to an older text. */
export function useTextStatistics(text: string): TextStatistics | null {
  const state = usePageOrWorker(text, counting);
  return text === '' || state.pending ? null : state.value;
}
