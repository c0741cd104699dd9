import { describe, expect, it, vi } from 'vitest';
import { CORE_CRASHED } from '../../lib/core/failure';
import { DIGEST_TABLE, HMAC_TABLE } from './algorithms';
import { ThreadWorker } from '../../lib/testing/threadWorker';
import { createInlineEngine, createWorkerEngine, type HashJob } from './hashEngine';
import { hashTasks } from './hashTasks';

const bytes = Uint8Array.from({ length: 5000 }, (_, i) => (31 * i + 7) & 255);
const job = (): HashJob => ({
  blob: new Blob([bytes]),
  digests: DIGEST_TABLE.map((entry) => entry.type),
  hmacs: HMAC_TABLE.map((entry) => entry.type),
  key: new TextEncoder().encode('key'),
});

describe('createWorkerEngine', () => {
  it('splits the work over its workers and merges their answers', async () => {
    const made: ThreadWorker[] = [];
    const engine = createWorkerEngine(2, () => {
      made.push(new ThreadWorker(hashTasks));
      return made.at(-1)!.asWorker();
    });
    const progress: number[] = [];
    const merged = await engine.run(job(), { onProgress: (fraction) => progress.push(fraction) });
    expect(made).toHaveLength(2);
    expect(merged).toEqual(await createInlineEngine().run(job()));
    expect(Object.keys(merged.digests)).toHaveLength(8);
    expect(Object.keys(merged.hmacs)).toHaveLength(3);
    expect(progress.at(-1)).toBe(1);
  });

  it('hands over the common digests first and every later pass as it ends', async () => {
    const digestsSoFar = async (count: number) => {
      const engine = createWorkerEngine(count, () => new ThreadWorker(hashTasks).asWorker());
      const partials: string[][] = [];
      const merged = await engine.run(job(), { onPartial: (hashes) => partials.push(Object.keys(hashes.digests).sort()) });
      return [...partials, Object.keys(merged.digests).sort()];
    };
    const all = [...DIGEST_TABLE.map((entry) => entry.type)].sort();
    expect(await digestsSoFar(1)).toEqual([['md5', 'sha1', 'sha256'], all]);
    // Two workers, two passes each: whichever pass ends first is a common one, and nothing shown is taken back.
    const steps = await digestsSoFar(2);
    expect(steps).toHaveLength(4);
    expect(['md5', 'sha1', 'sha256']).toEqual(expect.arrayContaining(steps[0]));
    steps.slice(1).forEach((step, index) => {
      expect(step).toEqual(expect.arrayContaining(steps[index]));
      expect(step.length).toBeGreaterThan(steps[index].length);
    });
    expect(steps[3]).toEqual(all);
  });

  it('drops a superseded run and answers the newer one', async () => {
    const engine = createWorkerEngine(2, () => new ThreadWorker(hashTasks).asWorker());
    const first = engine.run({ ...job(), blob: new Blob(['first']) });
    const second = engine.run(job());
    await expect(first).rejects.toMatchObject({ name: 'AbortError' });
    expect((await second).digests.sha256).toBe((await createInlineEngine().run(job())).digests.sha256);

    const controller = new AbortController();
    const aborted = engine.run(job(), { signal: controller.signal });
    controller.abort();
    await expect(aborted).rejects.toMatchObject({ name: 'AbortError' });
  });

  it('fails the run when a worker dies, and replaces that worker next time', async () => {
    const made: ThreadWorker[] = [];
    const engine = createWorkerEngine(1, () => {
      made.push(new ThreadWorker(hashTasks));
      return made.at(-1)!.asWorker();
    });
    const log = vi.spyOn(console, 'error').mockImplementation(() => {});
    const run = engine.run(job());
    made[0].crash();
    await expect(run).rejects.toThrow(`The hash worker stopped: ${CORE_CRASHED}`);
    expect(log).toHaveBeenCalledWith('Failed to run the hash worker', 'out of memory');
    log.mockRestore();
    expect(made[0].terminated).toBe(true);
    await engine.run(job());
    expect(made).toHaveLength(2);
  });
});
