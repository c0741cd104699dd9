// @vitest-environment jsdom
import { act, cleanup, renderHook } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { BlobReadError, type HashEngine, type HashJob, type HashRunOptions } from './hashEngine';
import type { BlobHashes } from './hashBlob';
import { HASHING_FAILED } from './texts';
import { useHashRun } from './useHashRun';

interface PendingRun {
  job: HashJob;
  options: HashRunOptions;
  resolve: (hashes: BlobHashes) => void;
  reject: (error: unknown) => void;
}

// An engine whose runs finish only when the test says so, in any order.
function controlledEngine() {
  const runs: PendingRun[] = [];
  const engine: HashEngine = {
    run: (job, options = {}) => new Promise((resolve, reject) => runs.push({ job, options, resolve, reject })),
    dispose: () => {},
  };
  return { engine, runs };
}

const hashesOf = (tag: string): BlobHashes => ({ digests: { md5: tag }, hmacs: {} });

afterEach(cleanup);

describe('useHashRun', () => {
  it('shows only the latest run, whatever order the runs finish in', async () => {
    const { engine, runs } = controlledEngine();
    const first = new Blob(['a']);
    const second = new Blob(['b']);
    const { result, rerender } = renderHook(({ input }) => useHashRun(engine, input, false, '', () => {}), {
      initialProps: { input: first as Blob | null },
    });
    rerender({ input: second });
    expect(runs).toHaveLength(2);
    expect(runs[0].options.signal?.aborted).toBe(true); // the older run is told to stop

    await act(async () => runs[1].resolve(hashesOf('second')));
    await act(async () => runs[0].resolve(hashesOf('first')));
    expect(result.current.pending).toBe(false);
    expect(result.current.value?.digests.md5).toBe('second');

    // A stale progress report changes nothing either.
    act(() => runs[0].options.onProgress?.(0.5));
    expect(result.current.progress).toBeNull();
  });

  it('empties the results at once when the input goes away', async () => {
    const { engine, runs } = controlledEngine();
    const { result, rerender } = renderHook(({ input }) => useHashRun(engine, input, false, '', () => {}), {
      initialProps: { input: new Blob(['a']) as Blob | null },
    });
    await act(async () => runs[0].resolve(hashesOf('a')));
    rerender({ input: null });
    expect(result.current).toEqual({ value: null, pending: false, failure: null, progress: null });
    expect(runs).toHaveLength(1);
  });

  it('clears the results of a failed run and logs the failure', async () => {
    const { engine, runs } = controlledEngine();
    const log = vi.spyOn(console, 'error').mockImplementation(() => {});
    const onReadFailed = vi.fn();
    const { result, rerender } = renderHook(({ input }) => useHashRun(engine, input, false, '', onReadFailed), {
      initialProps: { input: new Blob(['a']) },
    });
    await act(async () => runs[0].resolve(hashesOf('a')));
    rerender({ input: new Blob(['ab']) });
    expect(result.current.value?.digests.md5).toBe('a'); // text keeps its results while the next run works
    const failure = new Error('out of memory');
    await act(async () => runs[1].reject(failure));
    expect(result.current).toEqual({ value: null, pending: false, failure: HASHING_FAILED, progress: null });
    expect(log).toHaveBeenCalledWith('Error generating hashes:', failure);
    expect(onReadFailed).not.toHaveBeenCalled();

    rerender({ input: new Blob(['abc']) });
    await act(async () => runs[2].reject(new BlobReadError(new Error('gone'))));
    expect(onReadFailed).toHaveBeenCalledTimes(1);
    log.mockRestore();
  });

  it("asks for the HMACs with the key as UTF-8, and drops an old file's results at once", async () => {
    const { engine, runs } = controlledEngine();
    const text = new Blob(['a']);
    const { result, rerender } = renderHook(({ input, hmac, key }) => useHashRun(engine, input, hmac, key, () => {}), {
      initialProps: { input: text as Blob, hmac: false, key: 'é' },
    });
    expect(runs[0].job.hmacs).toEqual([]);
    await act(async () => runs[0].resolve(hashesOf('text')));

    rerender({ input: text, hmac: true, key: 'é' });
    expect(runs[1].job.hmacs).toEqual(['sha256', 'sha384', 'sha512']);
    expect([...runs[1].job.key]).toEqual([0xc3, 0xa9]);
    await act(async () => runs[1].resolve(hashesOf('text+hmac')));

    const file = new File(['x'], 'x.bin');
    rerender({ input: file, hmac: true, key: 'é' });
    expect(result.current.value).toBeNull();
    expect(result.current.pending).toBe(true);
    act(() => runs[2].options.onProgress?.(0.25));
    expect(result.current.progress).toBe(0.25);

    // Back to the text with the same flag and key: its results come back without a run.
    rerender({ input: text, hmac: true, key: 'é' });
    expect(runs).toHaveLength(3);
    expect(result.current.value?.digests.md5).toBe('text+hmac');
  });

  it("fills a file's rows as their digests finish, but holds an older text's rows until the run ends", async () => {
    const { engine, runs } = controlledEngine();
    const file = new File(['x'], 'x.bin');
    const { result, rerender } = renderHook(({ input }) => useHashRun(engine, input, false, '', () => {}), {
      initialProps: { input: file as Blob },
    });
    act(() => runs[0].options.onPartial?.({ digests: { sha256: 'first' }, hmacs: {} }));
    expect(result.current.value?.digests).toEqual({ sha256: 'first' });
    expect(result.current.pending).toBe(true);
    await act(async () => runs[0].resolve({ digests: { sha256: 'first', md5: 'second' }, hmacs: {} }));
    expect(result.current.value?.digests).toEqual({ sha256: 'first', md5: 'second' });

    rerender({ input: new Blob(['typed']) });
    act(() => runs[1].options.onPartial?.({ digests: { sha256: 'new' }, hmacs: {} }));
    expect(result.current.value?.digests).toEqual({ sha256: 'first', md5: 'second' });
    await act(async () => runs[1].resolve({ digests: { sha256: 'new', md5: 'newer' }, hmacs: {} }));
    expect(result.current.value?.digests).toEqual({ sha256: 'new', md5: 'newer' });
  });
});
