// @vitest-environment jsdom
import { act, renderHook } from '@testing-library/react';
import { StrictMode } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { CORE_CRASHED, CORE_TIMED_OUT, CORE_UNAVAILABLE, CoreFailure } from './failure';
import type { Core } from './loadCore';
import type { CoreWorkerRequest } from './serveCoreTasks';
import type { CoreTask } from './useCoreTask';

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

async function renderTask(task: CoreTask<string, string>, input: string | null) {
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
});
