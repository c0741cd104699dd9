// The one way code is beautified and minified, for the Code Formatter and the XML
// Inspector: a task for useCoreTask that runs in the view's format worker (on the
// page only where there are no workers), where a newer request ends a run still
// going and a run past the time limit is stopped.
import type { CoreTask } from '../core/useCoreTask';
import { formatSafely } from './formatSafely';
import type { FormatTasks } from './formatWorker';
import type { FormatOptions, FormatResult } from './options';

export type { FormatIndent, FormatLanguage, FormatMode, FormatOptions, FormatResult, SqlDialect } from './options';

export interface FormatInput {
  text: string;
  options: FormatOptions;
}

const TIME_LIMIT_MS = 30_000;

/** The format worker's side of a task; `receive` turns its result into the task's value. */
export function formatTask<I, T>(
  steps: Pick<CoreTask<I, T, FormatInput>, 'plan'> & { receive(result: FormatResult, input: FormatInput): T },
): CoreTask<I, T, FormatInput, FormatTasks> {
  return {
    plan: steps.plan,
    onPage: async (input) => steps.receive(await formatSafely(input.text, input.options), input),
    offPage: () => true,
    worker: {
      start: () => new Worker(new URL('./formatWorker.ts', import.meta.url), { type: 'module' }),
      request: ({ text, options }) => ({ name: 'format', args: [text, options] }),
      receive: (answer, input) => steps.receive(answer as FormatResult, input),
    },
    timeoutMs: TIME_LIMIT_MS,
  };
}
