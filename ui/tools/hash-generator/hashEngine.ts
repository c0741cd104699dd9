import type { DigestType, HmacType } from './algorithms';
import { BlobReadError, hashBlob, type BlobHashes } from './hashBlob';
import { planPasses, shareCost } from './workPlan';
import type { WorkerReply, WorkerRequest } from './workerProtocol';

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

/**
 * Splits each job between `count` workers (one per core is best: the digests are
 * independent, so two workers nearly halve the time), each making its planned passes
 * over the input, and merges their answers, telling `onPartial` after every pass.
 * A worker that dies is replaced on the next run.
 */
export function createWorkerEngine(count = 2, makeWorker: WorkerFactory = defaultWorker): HashEngine {
  let workers: (Worker | null)[] = Array.from({ length: count }, () => null);
  let nextId = 1;
  let stopCurrent: ((error: unknown) => void) | null = null;

  const workerAt = (index: number): Worker => {
    workers[index] ??= makeWorker();
    return workers[index];
  };
  const replace = (index: number) => {
    workers[index]?.terminate();
    workers[index] = null;
  };

  return {
    run(job, { onProgress, onPartial, signal } = {}) {
      stopCurrent?.(new DOMException('The run was superseded', 'AbortError'));
      const id = nextId++;
      const plans = planPasses(job.digests, job.hmacs, count);
      // Progress weighs each pass by its cost, so the bar moves evenly through light and heavy passes.
      const costs = plans.map((passes) => passes.map(shareCost));
      const totalCost = costs.flat().reduce((sum, cost) => sum + cost, 0);
      return new Promise<BlobHashes>((resolve, reject) => {
        const merged: BlobHashes = { digests: {}, hmacs: {} };
        const costDone = plans.map(() => 0);
        let open = costs.flat().length;
        const cleanups: (() => void)[] = [];
        const finish = (error: unknown, result?: BlobHashes) => {
          cleanups.forEach((cleanup) => cleanup());
          if (stopCurrent === stop) stopCurrent = null;
          if (result) resolve(result);
          else reject(error);
        };
        const stop = (error: unknown) => {
          plans.forEach((_, index) => workers[index]?.postMessage({ kind: 'cancel', id } satisfies WorkerRequest));
          finish(error);
        };
        stopCurrent = stop;
        if (signal) {
          if (signal.aborted) return stop(abortReason(signal));
          const onAbort = () => stop(abortReason(signal));
          signal.addEventListener('abort', onAbort, { once: true });
          cleanups.push(() => signal.removeEventListener('abort', onAbort));
        }
        if (plans.length === 0) return finish(null, merged);
        plans.forEach((passes, index) => {
          const worker = workerAt(index);
          const before = (pass: number) => costs[index].slice(0, pass).reduce((sum, cost) => sum + cost, 0);
          const report = () => onProgress?.(costDone.reduce((sum, part) => sum + part, 0) / totalCost);
          const onMessage = (event: MessageEvent<WorkerReply>) => {
            const message = event.data;
            if (message.id !== id) return;
            if (message.kind === 'progress') {
              const fraction = job.blob.size > 0 ? message.done / job.blob.size : 1;
              costDone[index] = before(message.pass) + costs[index][message.pass] * fraction;
              report();
            } else if (message.kind === 'done') {
              Object.assign(merged.digests, message.hashes.digests);
              Object.assign(merged.hmacs, message.hashes.hmacs);
              if (--open === 0) return finish(null, merged);
              onPartial?.({ digests: { ...merged.digests }, hmacs: { ...merged.hmacs } });
            } else {
              stop(message.readFailed ? new BlobReadError(new Error(message.message)) : new Error(message.message));
            }
          };
          const onError = (event: ErrorEvent | MessageEvent) => {
            event.preventDefault?.();
            replace(index);
            stop(new Error(`The hash worker stopped: ${'message' in event && event.message ? event.message : 'unknown error'}`));
          };
          worker.addEventListener('message', onMessage);
          worker.addEventListener('error', onError);
          worker.addEventListener('messageerror', onError);
          cleanups.push(() => {
            worker.removeEventListener('message', onMessage);
            worker.removeEventListener('error', onError);
            worker.removeEventListener('messageerror', onError);
          });
          const request: WorkerRequest = { kind: 'run', id, blob: job.blob, passes, key: job.key };
          worker.postMessage(request);
        });
      });
    },
    dispose() {
      stopCurrent?.(new DOMException('The engine was closed', 'AbortError'));
      workers.forEach((_, index) => replace(index));
      workers = workers.map(() => null);
    },
  };
}

/** Workers where the page has them, else the calling thread. */
export function createHashEngine(): HashEngine {
  return typeof Worker === 'undefined' ? createInlineEngine() : createWorkerEngine();
}
