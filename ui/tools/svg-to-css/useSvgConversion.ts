// Converts the latest SVG text: loads the optimiser on first use, runs it in its worker with a
// time limit, and drops answers for inputs that a newer one replaced. The last result stays,
// pending, while the next is worked out.
import { useEffect, useRef, useState } from 'react';
import { runInSlices } from '../../lib/async/runInSlices';
import { TaskWorker } from '../../lib/worker/taskWorker';
import { finishSteps, prepareSteps, SVGO_FAILED_NOTE, SVGO_LOAD_NOTE, type SvgResult } from './convertSvg';
import type { SvgoTasks } from './svgoWorker';

const LOAD_LIMIT_MS = 30_000;
// A 5 MB drawing takes svgo a few seconds; the limit leaves room for a slow, busy machine.
const RUN_LIMIT_MS = 60_000;

type Optimizer = 'idle' | 'loading' | 'ready' | 'failed';

export interface SvgConversion {
  result: SvgResult | null;
  /** The optimiser is being loaded; nothing is converted meanwhile. */
  loadingOptimizer: boolean;
  pending: boolean;
}

const startWorker = () => new Worker(new URL('./svgoWorker.ts', import.meta.url), { type: 'module' });

export function useSvgConversion(text: string, optimize: boolean): SvgConversion {
  const [optimizer, setOptimizer] = useState<Optimizer>('idle');
  const [state, setState] = useState<{ result: SvgResult | null; pending: boolean }>({ result: null, pending: false });
  const worker = useRef<TaskWorker<SvgoTasks> | null>(null);
  const latest = useRef(0);

  const svgo = () =>
    (worker.current ??= new TaskWorker<SvgoTasks>(startWorker, { name: 'SVGO' }));

  useEffect(() => {
    if (!optimize || optimizer !== 'idle') return;
    setOptimizer('loading');
    void (async () => {
      try {
        const settled = await svgo().call('run', [{ kind: 'load' }], { timeoutMs: LOAD_LIMIT_MS });
        if (!settled.ok) throw new Error(settled.error.message);
        if (!settled.value.ok) throw new Error(settled.value.message);
        setOptimizer('ready');
      } catch (error) {
        // Also where the engine has no workers: the optimiser never runs on the page.
        console.error('Failed to load SVGO:', error);
        setOptimizer('failed');
      }
    })();
  }, [optimize, optimizer]);

  const waiting = optimize && (optimizer === 'idle' || optimizer === 'loading');

  useEffect(() => {
    const run = ++latest.current;
    if (optimizer === 'ready' && worker.current?.busy) worker.current.terminate();
    if (text.trim() === '' || waiting) {
      setState({ result: null, pending: false });
      return;
    }
    // Parsing, cleaning and writing need the page's XML parser and DOM, so they run here in
    // slices; a newer input stops them between slices.
    const abort = new AbortController();
    const current = () => run === latest.current;
    const show = (result: SvgResult) => current() && setState({ result, pending: false });
    const convert = async () => {
      const prepared = await runInSlices(prepareSteps(text), abort.signal);
      if (!prepared.ok || !optimize) {
        show(prepared.ok ? await runInSlices(finishSteps(prepared, null), abort.signal) : prepared);
        return;
      }
      if (optimizer === 'failed') {
        show(await runInSlices(finishSteps(prepared, null, SVGO_LOAD_NOTE), abort.signal));
        return;
      }
      const settled = await svgo().call('run', [{ kind: 'optimize', svg: prepared.cleaned }], { timeoutMs: RUN_LIMIT_MS });
      if (!current() || (!settled.ok && settled.error.failure === 'cancelled')) return;
      const reply = settled.ok ? settled.value : null;
      if (!reply?.ok) console.error('Failed to optimize the SVG:', reply ? reply.message : settled.ok || settled.error.message);
      show(await runInSlices(finishSteps(prepared, reply?.ok ? reply.svg : null, SVGO_FAILED_NOTE), abort.signal));
    };
    // The status says "Optimizing…" while pending, so only a run that optimises is marked.
    if (optimize && optimizer === 'ready') setState((previous) => ({ ...previous, pending: true }));
    convert().catch((error: unknown) => {
      if (!abort.signal.aborted) console.error('Failed to convert the SVG:', error);
    });
    return () => abort.abort();
  }, [text, optimize, optimizer, waiting]);

  useEffect(() => () => worker.current?.terminate(), []);

  return { ...state, loadingOptimizer: waiting };
}
