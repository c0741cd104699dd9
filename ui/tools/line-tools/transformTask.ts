// Transform mode's task: the plan step settles what needs no work, a plain
// transformation runs on the page for small input and in the Line Tools worker
// above the size threshold, and a pattern replacement always runs in the worker
// under the pattern time limit.
import type { CoreTask } from '../../lib/core/useCoreTask';
import { KILL_AFTER_MS, regexFailure, type RunRequest, type RunResult } from '../../lib/regex';
import { runMatch } from '../../lib/regex/matchCore';
import { OFF_PAGE_CHARACTERS } from './lineJobs';
import type { LineTasks } from './lineWorker';
import type { Operation } from './options';
import { INPUT_LIMIT, regexReplaceTooLarge, transformPlain, type PlainTransform, type TransformOutcome } from './transformText';
import { LINE_WORKER_FAILED } from './useLineJob';

export interface Transform {
  text: string;
  operation: Operation;
  first: string;
  second: string;
}

type TransformWork = { kind: 'plain'; transform: PlainTransform } | { kind: 'pattern'; request: RunRequest };

const replaced = (result: RunResult): TransformOutcome =>
  result.ok ? { ok: true, text: result.replaced ?? '' } : { ok: false, error: result.error };

export const TRANSFORM: CoreTask<Transform, TransformOutcome | null, TransformWork, LineTasks> = {
  plan: (transform) => {
    if (transform.operation !== 'regex') return { work: { kind: 'plain', transform: transform as PlainTransform } };
    const { text, first, second } = transform;
    if (first === '') return { value: null };
    const tooLarge = regexReplaceTooLarge(text, first, second);
    if (tooLarge) return { value: { ok: false, error: tooLarge } };
    return { work: { kind: 'pattern', request: { pattern: first, flags: 'g', text, replacement: second, limit: 0 } } };
  },
  onPage: (work) => (work.kind === 'plain' ? transformPlain(work.transform) : replaced(runMatch(work.request))),
  // Text over the input limit is refused on the page, without copying it to the worker.
  offPage: (work) =>
    work.kind === 'pattern' || (work.transform.text.length > OFF_PAGE_CHARACTERS && work.transform.text.length <= INPUT_LIMIT),
  worker: {
    start: () => new Worker(new URL('./lineWorker.ts', import.meta.url), { type: 'module' }),
    request: (work) =>
      work.kind === 'plain' ? { name: 'transform', args: [work.transform] } : { name: 'match', args: [work.request] },
    receive: (answer, work) => (work.kind === 'plain' ? (answer as TransformOutcome) : replaced(answer as RunResult)),
    core: false,
  },
  timeoutMs: KILL_AFTER_MS,
};

/** The message for a transformation the worker did not finish. */
export const transformFailure = (operation: Operation, failure: string): string =>
  operation === 'regex' ? regexFailure(failure) : LINE_WORKER_FAILED;
