// Converts the latest SVG text on the view's task hook. Parsing, cleaning and writing need the
// page's XML parser and DOM, so they run on the page in slices that a newer input stops; only
// the optimiser runs in the view's worker, loaded once when the view first needs it. While a
// run optimises, the last result stays on screen, marked pending.
import { useMemo } from 'react';
import { runInSlices } from '../../lib/async/runInSlices';
import { useCoreTask, type CoreTask } from '../../lib/core/useCoreTask';
import { finishSteps, prepareSteps, SVGO_FAILED_NOTE, SVGO_LOAD_NOTE, type SvgResult } from './convertSvg';
import type { SvgoTasks } from './svgoWorker';

const LOAD_LIMIT_MS = 30_000;
// A 5 MB drawing takes svgo a few seconds; the limit leaves room for a slow, busy machine.
const RUN_LIMIT_MS = 60_000;

export interface SvgConversion {
  result: SvgResult | null;
  /** The optimiser is being loaded; nothing is converted meanwhile. */
  loadingOptimizer: boolean;
  pending: boolean;
}

interface SvgInput {
  text: string;
  optimize: boolean;
}

const convertTask: CoreTask<SvgInput, SvgResult | null, SvgInput, SvgoTasks> = {
  library: {
    needed: (input) => input.optimize,
    // Where the engine has no workers this fails too: the optimiser never runs on the page.
    load: async (worker) => {
      const settled = await worker.call('run', [{ kind: 'load' }], { timeoutMs: LOAD_LIMIT_MS });
      if (!settled.ok) throw new Error(settled.error.message);
      if (!settled.value.ok) throw new Error(settled.value.message);
    },
  },
  onPage: async ({ text, optimize }, signal, { worker, libraryLoaded }) => {
    if (text.trim() === '') return null;
    const prepared = await runInSlices(prepareSteps(text), signal);
    if (!prepared.ok) return prepared;
    if (!optimize) return runInSlices(finishSteps(prepared, null), signal);
    if (!libraryLoaded) return runInSlices(finishSteps(prepared, null, SVGO_LOAD_NOTE), signal);
    const settled = await worker().call('run', [{ kind: 'optimize', svg: prepared.cleaned }], { timeoutMs: RUN_LIMIT_MS });
    // A newer input ended the worker: this run's answer is never shown.
    signal.throwIfAborted();
    const reply = settled.ok ? settled.value : null;
    if (!reply?.ok) console.error('Failed to optimize the SVG:', reply ? reply.message : settled.ok || settled.error.message);
    return runInSlices(finishSteps(prepared, reply?.ok ? reply.svg : null, SVGO_FAILED_NOTE), signal);
  },
  worker: { start: () => new Worker(new URL('./svgoWorker.ts', import.meta.url), { type: 'module' }), core: false },
};

export function useSvgConversion(text: string, optimize: boolean): SvgConversion {
  const input = useMemo(() => ({ text, optimize }), [text, optimize]);
  const { value, pending, library } = useCoreTask(input, convertTask);
  return {
    result: value,
    loadingOptimizer: library === 'loading',
    // The status says "Optimizing…" while pending, so only a run that optimises is marked.
    pending: pending && optimize && library === 'ready',
  };
}
