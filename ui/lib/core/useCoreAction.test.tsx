// @vitest-environment jsdom
import { act, renderHook } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { CORE_CANCELLED, CORE_CRASHED, CORE_UNAVAILABLE } from './failure';
import type { ActionOutcome } from './useCoreAction';
import type { Core } from './loadCore';

let load: () => Promise<Core>;
vi.mock('./loadCore', async (importOriginal) => ({
  ...(await importOriginal<typeof import('./loadCore')>()),
  loadCore: () => load(),
}));
const { useCoreAction } = await import('./useCoreAction');

const core = { name: 'core' } as unknown as Core;

afterEach(() => vi.restoreAllMocks());

describe('useCoreAction', () => {
  it('is pending while the work runs and answers with its value', async () => {
    load = async () => core;
    let finish: (value: string) => void = () => {};
    const { result } = renderHook(() => useCoreAction((_core: Core, text: string) => new Promise<string>((done) => (finish = (value) => done(`${value}:${text}`)))));
    let answer: Promise<ActionOutcome<string>> | null = null;
    await act(async () => {
      answer = result.current.run('x');
    });
    expect(result.current.pending).toBe(true);
    await act(async () => finish('done'));
    expect(await answer).toEqual({ ok: true, value: 'done:x' });
    expect(result.current).toMatchObject({ pending: false, failure: null });
  });

  it('says when the module does not load, tries the load again on the next click, and reports a crash once', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    load = () => Promise.reject(new Error('network'));
    const work = vi.fn((_core: Core, fail: boolean) => {
      if (fail) throw new Error('broken');
      return 'fine';
    });
    const { result } = renderHook(() => useCoreAction(work));
    await act(async () => {});
    let answer: ActionOutcome<string> | null = null;
    await act(async () => void (answer = await result.current.run(false)));
    expect(answer).toEqual({ ok: false, failure: CORE_UNAVAILABLE });
    expect(result.current).toMatchObject({ pending: false, failure: CORE_UNAVAILABLE });
    expect(work).not.toHaveBeenCalled();

    load = async () => core;
    await act(async () => void (answer = await result.current.run(false)));
    expect(answer).toEqual({ ok: true, value: 'fine' });
    expect(result.current.failure).toBeNull();
    await act(async () => void (answer = await result.current.run(true)));
    expect(answer).toEqual({ ok: false, failure: CORE_CRASHED });
    expect(result.current.failure).toBe(CORE_CRASHED);
  });

  it('drops a result that arrives after the view closed', async () => {
    load = async () => core;
    let finish: () => void = () => {};
    const { result, unmount } = renderHook(() => useCoreAction(() => new Promise<string>((done) => (finish = () => done('late')))));
    await act(async () => {});
    let answer: Promise<ActionOutcome<string>> | null = null;
    await act(async () => {
      answer = result.current.run();
    });
    unmount();
    finish();
    expect(await answer).toEqual({ ok: false, failure: CORE_CANCELLED });
  });
});
