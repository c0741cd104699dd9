// Reading the schema text: small texts on the page, large ones in the view's
// worker, where a newer text ends the reading of an older one.
import type { CoreTask } from '../../../lib/core/useCoreTask';
import { readText, type Reading } from './reading';
import type { ReadingTasks } from './readingWorker';

/** Texts from this length on are read off the page (300 tables are about 48,000 characters). */
export const OFF_PAGE_LENGTH = 20_000;

export const DBML_READING: CoreTask<string, Reading, string, ReadingTasks> = {
  onPage: (text) => readText(text),
  offPage: (text) => text.length >= OFF_PAGE_LENGTH,
  worker: {
    start: () => new Worker(new URL('./readingWorker.ts', import.meta.url), { type: 'module' }),
    request: (text) => ({ name: 'read', args: [text] }),
    core: false,
  },
  timeoutMs: 30_000,
};
