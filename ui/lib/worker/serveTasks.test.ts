import { afterEach, describe, expect, it, vi } from 'vitest';
import { CORE_CRASHED, CORE_UNAVAILABLE, CoreFailure } from '../core/failure';
import { ThreadWorker } from '../testing/threadWorker';
import { Transferred, type TaskContext } from './protocol';
import { runTask } from './serveTasks';
import { TaskWorker } from './taskWorker';

afterEach(() => vi.restoreAllMocks());

describe('runTask', () => {
  const buffer = new ArrayBuffer(4);
  const tasks = {
    sum: (a: number, b: number) => a + b,
    later: async (text: string) => text.toUpperCase(),
    moved: () => new Transferred({ bytes: buffer }, [buffer]),
    stopped: () => {
      throw new CoreFailure('The operation took too long and was stopped.', 'timed-out');
    },
    broken: () => {
      throw new Error('bug');
    },
  };

  it.each([
    ['a synchronous task', 'sum', [2, 3], { result: { ok: true, value: 5 }, transfer: [] }],
    ['an async task', 'later', ['abc'], { result: { ok: true, value: 'ABC' }, transfer: [] }],
    ['moved buffers', 'moved', [], { result: { ok: true, value: { bytes: buffer } }, transfer: [buffer] }],
    [
      "the module's own failure",
      'stopped',
      [],
      { result: { ok: false, error: { message: 'The operation took too long and was stopped.', failure: 'timed-out' } }, transfer: [] },
    ],
  ])('answers %s', async (_case, name, args, expected) => {
    expect(await runTask(tasks, { name, args })).toEqual(expected);
  });

  it('answers a thrown error as a crash, and an unknown task as unavailable, saying so in the console', async () => {
    const log = vi.spyOn(console, 'error').mockImplementation(() => {});
    expect((await runTask(tasks, { name: 'broken', args: [] })).result).toEqual({ ok: false, error: { message: CORE_CRASHED, failure: 'crashed' } });
    expect((await runTask(tasks, { name: 'missing', args: [] })).result).toEqual({
      ok: false,
      error: { message: CORE_UNAVAILABLE, failure: 'unavailable' },
    });
    expect(log).toHaveBeenCalledTimes(2);
  });

  it('hands a request no task is named for to `otherwise`, whose result is the answer', async () => {
    const otherwise = (name: string, args: unknown[]) => ({ ok: false as const, error: { message: `${name}:${args.length}` } });
    expect((await runTask(tasks, { name: 'binding', args: [1, 2] }, { otherwise })).result).toEqual({ ok: false, error: { message: 'binding:2' } });
  });
});

describe('progress', () => {
  const tasks = {
    async count(this: TaskContext<number>, steps: number) {
      for (let step = 1; step <= steps; step++) {
        this.progress(step / steps);
        await new Promise((wake) => setTimeout(wake));
      }
      return 'counted';
    },
  };

  it("reaches the call's listener in order before the answer, and only that call's", async () => {
    const client = new TaskWorker<typeof tasks>(() => new ThreadWorker(tasks).asWorker());
    const seen: string[] = [];
    const first = client.call('count', [4], { onProgress: (fraction) => seen.push(`a${fraction}`) });
    const second = client.call('count', [2], { onProgress: (fraction) => seen.push(`b${fraction}`) });
    const answers = await Promise.all([first, second]);
    expect(answers).toEqual([
      { ok: true, value: 'counted' },
      { ok: true, value: 'counted' },
    ]);
    expect(seen.filter((entry) => entry.startsWith('a'))).toEqual(['a0.25', 'a0.5', 'a0.75', 'a1']);
    expect(seen.filter((entry) => entry.startsWith('b'))).toEqual(['b0.5', 'b1']);
  });
});
