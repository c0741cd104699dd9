// The encoder runner: one module worker for every caller, requests matched by id, pixel buffers
// moved across rather than copied. When the worker cannot start or dies, it is given up for the
// rest of the session and its waiting requests run again on this thread.
import { errorMessage, type EncodeReply, type EncodeRequest } from './encodeProtocol';
import type { EncodedImage, EncodeOptions, Pixels } from './types';

/** Internal: the request must run again on this thread. */
const WORKER_FAILED = 'worker-failed';

interface Waiting {
  resolve: (image: EncodedImage) => void;
  reject: (error: Error) => void;
}

export type StartEncodeWorker = () => Worker;

const startModuleWorker: StartEncodeWorker = () => {
  if (typeof Worker === 'undefined') throw new Error('Workers are not available here.');
  return new Worker(new URL('./encodeWorker.ts', import.meta.url), { type: 'module' });
};

let startWorker: StartEncodeWorker = startModuleWorker;
let worker: Worker | null = null;
let workerFailed = false;
let nextId = 1;
const waiting = new Map<number, Waiting>();

function giveUpWorker(): void {
  workerFailed = true;
  worker?.terminate();
  worker = null;
  const stranded = [...waiting.values()];
  waiting.clear();
  for (const request of stranded) request.reject(new Error(WORKER_FAILED));
}

function ensureWorker(): Worker | null {
  if (workerFailed) return null;
  if (worker) return worker;
  try {
    worker = startWorker();
  } catch (error) {
    console.error('Failed to start the image encoder worker:', error);
    workerFailed = true;
    return null;
  }
  worker.onmessage = (event: MessageEvent<EncodeReply>) => {
    const reply = event.data;
    const request = waiting.get(reply.id);
    if (!request) return;
    waiting.delete(reply.id);
    if ('error' in reply) request.reject(new Error(reply.error));
    else request.resolve(reply.result);
  };
  worker.onerror = (event) => {
    console.error('Failed to run the image encoder worker:', event.message);
    giveUpWorker();
  };
  return worker;
}

async function onThisThread(pixels: Pixels, options: EncodeOptions): Promise<EncodedImage> {
  const { processPixels } = await import('./processPixels');
  try {
    return await processPixels(pixels, options);
  } catch (error) {
    throw new Error(errorMessage(error), { cause: error });
  }
}

function inWorker(target: Worker, pixels: Pixels, options: EncodeOptions): Promise<EncodedImage> {
  const id = nextId++;
  return new Promise((resolve, reject) => {
    waiting.set(id, { resolve, reject });
    const request: EncodeRequest = { id, options, width: pixels.width, height: pixels.height, data: pixels.data };
    target.postMessage(request, [pixels.data.buffer]);
  });
}

/**
 * Encodes pixels in the shared worker. `readPixels` is called once and its buffer handed over
 * (the caller must not use it afterwards); it is called again only when the worker fails and
 * the request has to run on this thread.
 */
export async function encodePixels(readPixels: () => Pixels, options: EncodeOptions): Promise<EncodedImage> {
  const target = ensureWorker();
  if (!target) return onThisThread(readPixels(), options);
  try {
    return await inWorker(target, readPixels(), options);
  } catch (error) {
    if (error instanceof Error && error.message === WORKER_FAILED) return onThisThread(readPixels(), options);
    throw error;
  }
}

/** Tests only: how the worker starts, and a fresh start of the runner. */
export function resetEncodeRunner(start: StartEncodeWorker = startModuleWorker): void {
  worker?.terminate();
  worker = null;
  workerFailed = false;
  waiting.clear();
  startWorker = start;
}
