// @vitest-environment jsdom
import { act, renderHook } from '@testing-library/react';
import { StrictMode } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { CORE_CRASHED, CORE_TIMED_OUT, CORE_UNAVAILABLE, CoreFailure } from './failure';
import type { Core } from './loadCore';
import type { CoreWorkerRequest } from './serveCoreTasks';
import type { TaskMap } from '../worker/protocol';
import type { CoreTask, PageContext } from './useCoreTask';

let load: () => Promise<Core>;
vi.mock('./loadCore', async (importOriginal) => ({
  ...(await importOriginal<typeof import('./loadCore')>()),
  loadCore: () => load(),
}));
const { useCoreTask } = await import('./useCoreTask');

// A stand-in worker that records its requests and answers only when told to.
class FakeWorker {
  static started: FakeWorker[] = [];
  onmessage: ((event: MessageEvent) => void) | null = null;
  onerror: ((event: ErrorEvent) => void) | null = null;
  sent: CoreWorkerRequest[] = [];
  terminated = false;
  constructor() {
    FakeWorker.started.push(this);
  }
  postMessage(request: CoreWorkerRequest) {
    this.sent.push(request);
  }
  terminate() {
    this.terminated = true;
  }
  async answer(value: string, index = this.sent.length - 1) {
    await act(async () => this.onmessage?.({ data: { id: this.sent[index].id, result: { ok: true, value } } } as MessageEvent));
  }
}

const cores: Core[] = [];
const newCore = () => {
  const core = { name: `core ${cores.length + 1}` } as unknown as Core;
  cores.push(core);
  return core;
};

// Inputs longer than five characters go to the worker; the page answers "page:<input>".
function makeTask(page?: (core: Core, input: string) => string): CoreTask<string, string> & { page: ReturnType<typeof vi.fn> } {
  return {
    page: vi.fn(page ?? ((core: Core, input: string) => `${(core as unknown as { name: string }).name}:${input}`)),
    worker: { start: () => new FakeWorker() as unknown as Worker, request: (input) => ({ name: 'run', args: [input] }) },
    offPage: (input) => input.length > 5,
    timeoutMs: 1000,
    release: vi.fn(),
  };
}

async function renderTask<W>(task: CoreTask<string, string, W>, input: string | null) {
  const hook = renderHook(({ value }) => useCoreTask(value, task), { initialProps: { value: input } });
  await act(async () => {}); // the core arrives
  return { ...hook, change: (value: string | null) => hook.rerender({ value }) };
}

beforeEach(() => {
  load = async () => newCore();
  vi.stubGlobal('Worker', FakeWorker); // the page has workers; jsdom has none
});
afterEach(() => {
  vi.unstubAllGlobals();
  FakeWorker.started = [];
  cores.length = 0;
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('useCoreTask', () => {
  it('runs small inputs on the page and larger ones in the worker, keeping the last result meanwhile', async () => {
    const task = makeTask();
    const { result, change } = await renderTask(task, 'abc');
    expect(result.current).toEqual({ value: 'core 1:abc', pending: false, failure: null });
    expect(FakeWorker.started).toHaveLength(0);

    change('abcdefgh');
    expect(result.current).toEqual({ value: 'core 1:abc', pending: true, failure: null });
    const [worker] = FakeWorker.started;
    expect(worker.sent.map((request) => [request.name, request.args])).toEqual([['run', ['abcdefgh']]]);
    await worker.answer('worker:abcdefgh');
    expect(result.current).toEqual({ value: 'worker:abcdefgh', pending: false, failure: null });
    expect(task.page).toHaveBeenCalledTimes(1);
    // Each value is released once another replaced it.
    expect(task.release).toHaveBeenCalledWith('core 1:abc');
  });

  it('stops a superseded worker run and drops its answer', async () => {
    const task = makeTask();
    const { result, change, unmount } = await renderTask(task, 'first long input');
    const first = FakeWorker.started[0];
    change('second long input');
    expect(first.terminated).toBe(true);
    const second = FakeWorker.started[1];
    expect(second.sent[0].args).toEqual(['second long input']);
    await first.answer('first'); // too late: never shown
    expect(result.current.value).toBeNull();
    change('abc'); // a short input supersedes the worker's run too
    expect(second.terminated).toBe(true);
    await second.answer('second');
    expect(result.current).toEqual({ value: 'core 1:abc', pending: false, failure: null });
    unmount();
    expect(task.release).toHaveBeenLastCalledWith('core 1:abc');
  });

  it('reports the run a crashed worker was on, runs it no more, and starts a fresh worker for the next input', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const { result, change, rerender } = await renderTask(makeTask(), 'poison input');
    await act(async () => FakeWorker.started[0].onerror?.({ message: 'Aborted(OOM)' } as ErrorEvent));
    expect(result.current).toEqual({ value: null, pending: false, failure: CORE_CRASHED });
    rerender({ value: 'poison input' });
    await act(async () => {});
    expect(FakeWorker.started).toHaveLength(1);
    expect(FakeWorker.started[0].sent).toHaveLength(1);

    change('another input');
    expect(FakeWorker.started).toHaveLength(2);
    await FakeWorker.started[1].answer('fine');
    expect(result.current).toEqual({ value: 'fine', pending: false, failure: null });
  });

  it('stops the worker after the time limit and says so', async () => {
    vi.useFakeTimers();
    const { result } = await renderTask(makeTask(), 'endless input');
    await act(async () => vi.advanceTimersByTime(999));
    expect(result.current.pending).toBe(true);
    await act(async () => vi.advanceTimersByTime(1));
    expect(FakeWorker.started[0].terminated).toBe(true);
    expect(result.current).toEqual({ value: null, pending: false, failure: CORE_TIMED_OUT });
  });

  it('tries a failed load again on the next input', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    load = () => Promise.reject(new Error('network'));
    const { result, change } = await renderTask(makeTask(), 'abc');
    expect(result.current).toEqual({ value: null, pending: false, failure: CORE_UNAVAILABLE });

    load = async () => newCore();
    change('abcd');
    await act(async () => {});
    expect(result.current).toEqual({ value: 'core 1:abcd', pending: false, failure: null });
  });

  it('replaces a page core that stopped, without running the input that stopped it again', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const task = makeTask((core, input) => {
      if (input === 'boom') throw new CoreFailure(CORE_CRASHED, 'crashed');
      return `${(core as unknown as { name: string }).name}:${input}`;
    });
    const { result, change } = await renderTask(task, 'boom');
    await act(async () => {}); // a fresh core arrives
    expect(cores).toHaveLength(2);
    expect(result.current).toEqual({ value: null, pending: false, failure: CORE_CRASHED });
    expect(task.page).toHaveBeenCalledTimes(1);

    change('fine');
    expect(result.current).toEqual({ value: 'core 2:fine', pending: false, failure: null });
  });

  it('survives a remount of the view (development mode mounts twice) with a run in the worker', async () => {
    const hook = renderHook(({ value }) => useCoreTask(value, makeTask()), {
      initialProps: { value: 'long input' as string | null },
      wrapper: StrictMode,
    });
    await act(async () => {});
    const live = FakeWorker.started.filter((worker) => !worker.terminated);
    expect(live).toHaveLength(1);
    await live[0].answer('done');
    expect(hook.result.current).toEqual({ value: 'done', pending: false, failure: null });
  });

  it('runs everything on the page where there are no workers', async () => {
    vi.unstubAllGlobals();
    const { result } = await renderTask(makeTask(), 'a long input');
    expect(result.current).toEqual({ value: 'core 1:a long input', pending: false, failure: null });
    expect(FakeWorker.started).toHaveLength(0);
  });

  it('clears the result for no input', async () => {
    const { result, change } = await renderTask(makeTask(), 'abc');
    change(null);
    expect(result.current).toEqual({ value: null, pending: false, failure: null });
  });

  it('ends the worker when the view closes', async () => {
    const { unmount } = await renderTask(makeTask(), 'a long input');
    expect(FakeWorker.started[0].terminated).toBe(false);
    unmount();
    expect(FakeWorker.started[0].terminated).toBe(true);
  });
});

describe('useCoreTask with an async core step', () => {
  it('keeps the last result pending until the async step answers', async () => {
    const finishes: ((value: string) => void)[] = [];
    const task: CoreTask<string, string> = { page: (_core, input) => new Promise((finish) => finishes.push((value) => finish(`${value}:${input}`))) };
    const { result, change } = await renderTask(task, 'one');
    await act(async () => finishes[0]('done'));
    expect(result.current).toEqual({ value: 'done:one', pending: false, failure: null });
    change('two');
    expect(result.current).toEqual({ value: 'done:one', pending: true, failure: null });
    await act(async () => finishes[1]('done'));
    expect(result.current).toEqual({ value: 'done:two', pending: false, failure: null });
  });
});

describe('useCoreTask without the core', () => {
  it('shows synchronous page work in the same render and never loads the core', async () => {
    const loads = vi.fn(async () => newCore());
    load = loads;
    const task: CoreTask<string, string> = { onPage: (input) => input.toUpperCase() };
    const { result, change } = await renderTask(task, 'abc');
    expect(result.current).toEqual({ value: 'ABC', pending: false, failure: null });
    change('xyz');
    expect(result.current).toEqual({ value: 'XYZ', pending: false, failure: null });
    expect(loads).not.toHaveBeenCalled();
  });

  it('keeps the last result, marked pending, while async page work runs, and cancels superseded work', async () => {
    const runs: { input: string; signal: AbortSignal; finish: (value: string) => void }[] = [];
    const task: CoreTask<string, string> = {
      onPage: (input, signal) => new Promise((finish) => runs.push({ input, signal, finish })),
    };
    const { result, change, unmount } = await renderTask(task, 'one');
    await act(async () => runs[0].finish('ONE'));
    expect(result.current).toEqual({ value: 'ONE', pending: false, failure: null });

    change('two');
    change('three');
    expect(result.current).toEqual({ value: 'ONE', pending: true, failure: null });
    expect(runs[1].signal.aborted).toBe(true);
    await act(async () => runs[1].finish('TWO')); // superseded: never shown
    expect(result.current.value).toBe('ONE');
    await act(async () => runs[2].finish('THREE'));
    expect(result.current).toEqual({ value: 'THREE', pending: false, failure: null });

    change('four');
    unmount();
    expect(runs[3].signal.aborted).toBe(true);
  });

  it('runs a plan step first, which settles the value itself or hands the work to the page or the worker', async () => {
    const task: CoreTask<string, string, number> = {
      plan: async (input) => (input === 'none' ? { value: 'nothing to do' } : { work: input.length }),
      onPage: (size) => `page:${size}`,
      worker: { start: () => new FakeWorker() as unknown as Worker, request: (size) => ({ name: 'run', args: [size] }), core: false },
      offPage: (size) => size > 5,
    };
    const { result, change } = await renderTask(task, 'abc');
    expect(result.current).toEqual({ value: 'page:3', pending: false, failure: null });
    change('none');
    await act(async () => {});
    expect(result.current).toEqual({ value: 'nothing to do', pending: false, failure: null });
    change('a long input');
    await act(async () => {});
    expect(result.current).toEqual({ value: 'nothing to do', pending: true, failure: null });
    expect(FakeWorker.started[0].sent.map((request) => request.args)).toEqual([[12]]);
    await FakeWorker.started[0].answer('worker:12');
    expect(result.current).toEqual({ value: 'worker:12', pending: false, failure: null });
  });

  it('reports page work that threw as a crash and runs the next input', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const task: CoreTask<string, string> = {
      onPage: async (input) => {
        if (input === 'bad') throw new Error('broken');
        return input;
      },
    };
    const { result, change } = await renderTask(task, 'bad');
    expect(result.current).toEqual({ value: null, pending: false, failure: CORE_CRASHED });
    change('good');
    await act(async () => {});
    expect(result.current).toEqual({ value: 'good', pending: false, failure: null });
  });
});


describe('useCoreTask with progress and partial values', () => {
  type Run = { input: string; report: PageContext<TaskMap, string>; finish: (value: string) => void };
  // Inputs starting with "file" do not keep the last result on screen.
  const reportingTask = (runs: Run[]): CoreTask<string, string> => ({
    keepLast: (input) => !input.startsWith('file'),
    onPage: (input, _signal, report) => new Promise((finish) => runs.push({ input, report, finish })),
  });

  it('shows the progress and partial values of the current run only, and partial ones only where nothing was on screen', async () => {
    const runs: Run[] = [];
    const { result, change } = await renderTask(reportingTask(runs), 'file one');
    act(() => runs[0].report.progress(0.5));
    act(() => runs[0].report.partial('part of one'));
    expect(result.current).toEqual({ value: 'part of one', pending: true, failure: null, progress: 0.5 });
    await act(async () => runs[0].finish('one'));
    expect(result.current).toEqual({ value: 'one', pending: false, failure: null });

    change('text two'); // keeps "one" on screen: its partial values wait for the whole run
    act(() => runs[1].report.partial('part of two'));
    act(() => runs[0].report.progress(0.9)); // a finished run's report is dropped
    expect(result.current).toEqual({ value: 'one', pending: true, failure: null });

    change('file three'); // drops "one" at once, and fills as it goes
    expect(result.current).toEqual({ value: null, pending: true, failure: null });
    act(() => runs[1].report.partial('late part of two'));
    act(() => runs[2].report.partial('part of three'));
    expect(result.current).toEqual({ value: 'part of three', pending: true, failure: null });
  });
});

describe('useCoreTask with a library its worker loads', () => {
  // Inputs starting with "+" need the library; page work reports whether it loaded and asks the worker.
  const libraryTask = (): CoreTask<string, string> => ({
    library: {
      needed: (input) => input.startsWith('+'),
      load: async (worker) => {
        const settled = await worker.call('load', []);
        if (!settled.ok || settled.value !== 'loaded') throw new Error('no library');
      },
    },
    onPage: async (input, _signal, { worker, libraryLoaded }) => {
      if (!input.startsWith('+')) return `plain:${input}`;
      if (!libraryLoaded) return `without:${input}`;
      const settled = await worker().call('run', [input]);
      return settled.ok ? String(settled.value) : settled.error.message;
    },
    worker: { start: () => new FakeWorker() as unknown as Worker, core: false },
  });

  it('holds inputs that need it until it loads, without ending the load for a newer input, then uses its worker', async () => {
    const { result, change } = await renderTask(libraryTask(), '+one');
    expect(result.current).toEqual({ value: null, pending: false, failure: null, library: 'loading' });
    const [worker] = FakeWorker.started;
    change('+two');
    expect(worker.terminated).toBe(false);
    await worker.answer('loaded', 0);
    await act(async () => {});
    expect(worker.sent.map((request) => [request.name, request.args])).toEqual([['load', []], ['run', ['+two']]]);
    await worker.answer('optimised +two');
    expect(result.current).toEqual({ value: 'optimised +two', pending: false, failure: null, library: 'ready' });
    expect(FakeWorker.started).toHaveLength(1);
  });

  it('runs inputs that do not need it at once, and tells page work when it failed to load', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const { result, change } = await renderTask(libraryTask(), 'abc');
    await act(async () => {});
    expect(result.current).toEqual({ value: 'plain:abc', pending: false, failure: null, library: 'idle' });
    expect(FakeWorker.started).toHaveLength(0);
    change('+abc');
    await act(async () => {});
    await FakeWorker.started[0].answer('broken', 0);
    await act(async () => {});
    expect(result.current).toEqual({ value: 'without:+abc', pending: false, failure: null, library: 'failed' });
  });

  it('ends a load the view no longer waits for when it closes', async () => {
    const { unmount } = await renderTask(libraryTask(), '+one');
    unmount();
    expect(FakeWorker.started[0].terminated).toBe(true);
  });
});
