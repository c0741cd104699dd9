// A pattern the user typed, run through the task hook: always in the view's regex
// worker, killed after 2 seconds, a newer run ending the older one; on the page
// only where workers cannot be created (still bounded by the match limit and the
// time budget). The plan step settles what needs no pattern run.
import { CORE_TIMED_OUT } from '../core/failure';
import type { CoreTask } from '../core/useCoreTask';
import { runMatch } from './matchCore';
import { TIMED_OUT, WORKER_FAILED } from './messages';
import { KILL_AFTER_MS } from './runner';
import type { RegexTasks } from './regexWorker';
import type { RunRequest, RunResult } from './types';

export const startRegexWorker = () => new Worker(new URL('./regexWorker.ts', import.meta.url), { type: 'module' });

/** The message for a run the worker did not finish: the time limit's, or the crash's. */
export const regexFailure = (failure: string): string => (failure === CORE_TIMED_OUT ? TIMED_OUT : WORKER_FAILED);

export function regexRunTask<I, T>(
  steps: Pick<CoreTask<I, T, RunRequest>, 'plan'> & { receive(result: RunResult): T },
): CoreTask<I, T, RunRequest, RegexTasks> {
  return {
    plan: steps.plan,
    onPage: (request) => steps.receive(runMatch(request)),
    offPage: () => true,
    worker: {
      start: startRegexWorker,
      request: (request) => ({ name: 'run', args: [request] }),
      receive: (answer) => steps.receive(answer as RunResult),
      core: false,
    },
    timeoutMs: KILL_AFTER_MS,
  };
}
