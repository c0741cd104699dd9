// The calculator's work through the compute hook. Addresses and blocks are short and
// answer in microseconds, on the page; a long pasted list is merged in the tool's
// worker with a time limit, so the page never waits on it.
import type { CoreTask } from '../../lib/core/useCoreTask';
import { ipCidrCore, type Answer, type BlockAnalysis, type Containment, type MergeList, type SplitList } from './ipCidrCore';

export interface ContainsInput {
  block: string;
  item: string;
}

export interface SplitInput {
  block: string;
  byPrefix: boolean;
  field: string;
}

export type ListMode = 'range' | 'merge';

export interface ListInput {
  mode: ListMode;
  text: string;
}

export type ListAnswer = Answer<MergeList>;

/** Lists longer than this many characters are merged in the worker. */
export const WORKER_LIST_CHARS = 200_000;
/** A million blocks merge in about a second; past this something is wrong. */
const LIST_TIME_LIMIT_MS = 30_000;

export const ANALYZE_TASK: CoreTask<string, Answer<BlockAnalysis>> = {
  page: (core, text) => ipCidrCore(core).analyze(text),
};

export const CONTAINS_TASK: CoreTask<ContainsInput, Answer<Containment>> = {
  page: (core, input) => ipCidrCore(core).contains(input.block, input.item),
};

export const SPLIT_TASK: CoreTask<SplitInput, Answer<SplitList>> = {
  page: (core, input) => ipCidrCore(core).split(input.block, input.byPrefix, input.field),
};

/** Range mode reads the text as one range or block; merge mode as a list. Both answer a list of blocks. */
export function runList(core: Parameters<typeof ipCidrCore>[0], input: ListInput): ListAnswer {
  const calls = ipCidrCore(core);
  if (input.mode === 'merge') return calls.merge(input.text);
  const range = calls.range(input.text);
  if (!range.ok) return range;
  return { ok: true, value: { cidrs: range.value, count: range.value.split('\n').length, errors: [] } };
}

export const LIST_TASK: CoreTask<ListInput, ListAnswer> = {
  page: runList,
  worker: {
    start: () => new Worker(new URL('./ipCidrWorker.ts', import.meta.url), { type: 'module' }),
    request: (input) => ({ name: 'list', args: [input] }),
  },
  offPage: (input) => input.text.length > WORKER_LIST_CHARS,
  timeoutMs: LIST_TIME_LIMIT_MS,
};
