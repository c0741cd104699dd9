import type { DigestType, HmacType } from './algorithms';
import { BlobReadError, hashBlob, type BlobHashes } from './hashBlob';
import { TaskWorker } from '../../lib/worker/taskWorker';
import type { HashTasks } from './hashTasks';
import { planPasses, shareCost, type WorkShare } from './workPlan';

export interface HashJob {
  blob: Blob;
  digests: DigestType[];
  hmacs: HmacType[];
  key: Uint8Array;
}

export interface HashRunOptions {
  /** Told the fraction done (0..1) as slices are hashed. */
  onProgress?: (fraction: number) => void;
  /** Told the results so far each time some of them are finished, before the run ends. */
  onPartial?: (hashes: BlobHashes) => void;
  /** Aborting drops the run: its promise rejects with the signal's reason. */
  signal?: AbortSignal;
}

/** Computes a job's digests and HMACs. */
export interface HashEngine {
  run(job: HashJob, options?: HashRunOptions): Promise<BlobHashes>;
  dispose(): void;
}

/** The failure of a run whose input could not be read. */
export { BlobReadError };

function abortReason(signal: AbortSignal): unknown {
  return signal.reason ?? new DOMException('The run was superseded', 'AbortError');
}

/** On the calling thread; for places without workers. */
export function createInlineEngine(): HashEngine {
  return {
    async run(job, { onProgress, signal } = {}) {
      const total = job.blob.size;
      const hashes = await hashBlob(job.blob, job, {
        cancelled: () => signal?.aborted ?? false,
        onProgress: (done) => onProgress?.(total > 0 ? done / total : 1),
      }).catch((error: unknown) => {
        throw signal?.aborted ? abortReason(signal) : error;
      });
      if (signal?.aborted) throw abortReason(signal);
      return hashes;
    },
    dispose() {},
  };
}

export type WorkerFactory = () => Worker;

const defaultWorker: WorkerFactory = () => new Worker(new URL('./hashWorker.ts', import.meta.url), { type: 'module' });

const sum = (values: number[]) => values.reduce((total, value) => total + value, 0);

/**
 * Splits each job between `count` workers (one per core is best: the digests are
 * independent, so two workers nearly halve the time), each making its planned passes
 * over the input, and merges their answers, telling `onPartial` after every pass.
 * A superseded run ends the workers still busy with it; a worker that stopped is
 * started afresh on the next run.
 */
export function createWorkerEngine(count = 2, makeWorker: WorkerFactory = defaultWorker): HashEngine {
  const workers = Array.from({ length: count }, () => new TaskWorker<HashTasks>(makeWorker, { name: 'hash' }));
  let stopCurrent: ((error: unknown) => void) | null = null;

  return {
    run(job, { onProgress, onPartial, signal } = {}) {
      stopCurrent?.(new DOMException('The run was superseded', 'AbortError'));
      const plans = planPasses(job.digests, job.hmacs, count);
      // Progress weighs each pass by its cost, so the bar moves evenly through light and heavy passes.
      const costs = plans.map((passes) => passes.map(shareCost));
      const totalCost = sum(costs.flat());
      return new Promise<BlobHashes>((resolve, reject) => {
        const merged: BlobHashes = { digests: {}, hmacs: {} };
        const costDone = plans.map(() => 0);
        let open = costs.flat().length;
        let settled = false;
        const onAbort = () => stop(abortReason(signal!));
        const finish = (error: unknown, result?: BlobHashes) => {
          if (settled) return;
          settled = true;
          signal?.removeEventListener('abort', onAbort);
          if (stopCurrent === stop) stopCurrent = null;
          if (result) resolve(result);
          else reject(error);
        };
        const stop = (error: unknown) => {
          if (settled) return;
          finish(error);
          for (const worker of workers) if (worker.busy) worker.terminate();
        };
        stopCurrent = stop;
        if (signal) {
          if (signal.aborted) return stop(abortReason(signal));
          signal.addEventListener('abort', onAbort, { once: true });
        }
        if (open === 0) return finish(null, merged);
        const passesOf = async (passes: WorkShare[], index: number) => {
          for (const [pass, share] of passes.entries()) {
            const before = sum(costs[index].slice(0, pass));
            const answer = await workers[index].call('hashPass', [job.blob, share, job.key], {
              onProgress: (done) => {
                if (settled) return;
                const fraction = job.blob.size > 0 ? done / job.blob.size : 1;
                costDone[index] = before + costs[index][pass] * fraction;
                onProgress?.(sum(costDone) / totalCost);
              },
            });
            if (settled) return;
            if (!answer.ok) return stop(new Error(`The hash worker stopped: ${answer.error.message}`));
            if ('readFailed' in answer.value) return stop(new BlobReadError(new Error(answer.value.readFailed)));
            Object.assign(merged.digests, answer.value.hashes.digests);
            Object.assign(merged.hmacs, answer.value.hashes.hmacs);
            if (--open === 0) return finish(null, merged);
            onPartial?.({ digests: { ...merged.digests }, hmacs: { ...merged.hmacs } });
          }
        };
        plans.forEach((passes, index) => void passesOf(passes, index));
      });
    },
    dispose() {
      stopCurrent?.(new DOMException('The engine was closed', 'AbortError'));
      for (const worker of workers) worker.terminate();
    },
  };
}

/** Workers where the page has them, else the calling thread. */
export function createHashEngine(): HashEngine {
  return typeof Worker === 'undefined' ? createInlineEngine() : createWorkerEngine();
}
