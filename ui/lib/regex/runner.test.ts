import { afterEach, describe, expect, it, vi } from 'vitest';
import type { TaskRequest } from '../worker/protocol';
import { TIMED_OUT, WORKER_FAILED } from './messages';
import { KILL_AFTER_MS, RegexRunner } from './runner';

// A stand-in worker that records its jobs and answers only when told to.
class FakeWorker {
  static started: FakeWorker[] = [];
  onmessage: ((event: MessageEvent) => void) | null = null;
  onerror: ((event: ErrorEvent) => void) | null = null;
  sent: TaskRequest[] = [];
  terminated = false;
  constructor() {
    FakeWorker.started.push(this);
  }
  postMessage(job: TaskRequest) {
    this.sent.push(job);
  }
  terminate() {
    this.terminated = true;
  }
  answer(index: number, result: unknown) {
    this.onmessage?.({ data: { id: this.sent[index].id, result: { ok: true, value: result } } } as MessageEvent);
  }
}

const request = (pattern: string) => ({ pattern, flags: 'g', text: 'aaa' });
const newRunner = () => new RegexRunner(() => new FakeWorker() as unknown as Worker);
const ok = { ok: true, matches: [], truncated: null };

describe('RegexRunner', () => {
  vi.stubGlobal('Worker', FakeWorker);
  afterEach(() => {
    FakeWorker.started = [];
    vi.useRealTimers();
    vi.restoreAllMocks();
  });

  it('numbers jobs from 1 and settles a superseded one with nothing', async () => {
    const runner = newRunner();
    const first = runner.run(request('a'));
    const second = runner.run(request('b'));
    expect(await first).toBeUndefined();
    expect(FakeWorker.started[0].terminated).toBe(true);
    expect(FakeWorker.started[0].sent[0]).toMatchObject({ id: 1, name: 'run', args: [{ pattern: 'a' }] });
    const fresh = FakeWorker.started[1];
    expect(fresh.sent[0]).toMatchObject({ id: 2, args: [{ pattern: 'b' }] });
    fresh.answer(0, ok);
    expect(await second).toEqual(ok);
  });

  it('kills a job past 2 seconds with the time-out message, then works on a fresh worker', async () => {
    vi.useFakeTimers();
    const runner = newRunner();
    const slow = runner.filterLines({ lines: ['aaaa'], pattern: '(a+)+$', ignoreCase: false });
    vi.advanceTimersByTime(KILL_AFTER_MS);
    expect(await slow).toEqual({ ok: false, error: TIMED_OUT });
    expect(FakeWorker.started[0].terminated).toBe(true);

    const next = runner.run(request('a'));
    FakeWorker.started[1].answer(0, ok);
    expect(await next).toEqual(ok);
  });

  it('settles a job whose worker crashed with an error, not by running it in the page', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const inPage = vi.spyOn(RegExp.prototype, 'exec');
    const runner = newRunner();
    const crashed = runner.run(request('a'));
    FakeWorker.started[0].onerror?.({ message: 'out of memory' } as ErrorEvent);
    expect(await crashed).toEqual({ ok: false, error: WORKER_FAILED });
    expect(inPage).not.toHaveBeenCalled();

    const next = runner.run(request('a'));
    expect(FakeWorker.started).toHaveLength(2);
    FakeWorker.started[1].answer(0, ok);
    expect(await next).toEqual(ok);
  });

  it('matches in the page, bounded, only where workers cannot be created', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const runner = new RegexRunner(() => {
      throw new Error('no workers');
    });
    expect(await runner.run({ pattern: 'a', flags: 'g', text: 'aaa', limit: 2 })).toMatchObject({
      ok: true,
      truncated: 'limit',
    });
    expect(await runner.filterLines({ lines: ['a', 'b'], pattern: 'b', ignoreCase: false })).toEqual({
      ok: true,
      matching: [1],
    });
  });
});
