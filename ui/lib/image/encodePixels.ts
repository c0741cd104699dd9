// The encoder runner: encodes in the worker of the view that owns it, pixel buffers moved
// across rather than copied. When the worker cannot start or dies, it is given up for the rest
// of the view's life and its waiting requests run again on this thread; closing the view ends
// the worker and drops what it was doing.
import { useState } from 'react';
import type { TaskWorker } from '../worker/taskWorker';
import { useTaskWorker } from '../worker/useTaskWorker';
import { errorMessage } from './encodeProtocol';
import type { EncodeTasks } from './encodeWorker';
import type { EncodedImage, EncodeOptions, Pixels } from './types';

export type StartEncodeWorker = () => Worker;

export const startEncodeWorker: StartEncodeWorker = () => {
  if (typeof Worker === 'undefined') throw new Error('Workers are not available here.');
  return new Worker(new URL('./encodeWorker.ts', import.meta.url), { type: 'module' });
};

async function onThisThread(pixels: Pixels, options: EncodeOptions): Promise<EncodedImage> {
  const { processPixels } = await import('./processPixels');
  try {
    return await processPixels(pixels, options);
  } catch (error) {
    throw new Error(errorMessage(error), { cause: error });
  }
}

export class PixelEncoder {
  private workerFailed = false;

  constructor(private readonly worker: TaskWorker<EncodeTasks>) {}

  /**
   * Encodes pixels. `readPixels` is called once and its buffer handed over (the caller must
   * not use it afterwards); it is called again only when the worker fails and the request has
   * to run on this thread.
   */
  async encode(readPixels: () => Pixels, options: EncodeOptions): Promise<EncodedImage> {
    if (this.workerFailed) return onThisThread(readPixels(), options);
    const pixels = readPixels();
    let answer;
    try {
      answer = this.worker.call('encode', [options, pixels], { transfer: [pixels.data.buffer] });
    } catch (error) {
      // The worker did not start, so the pixels were not handed over.
      console.error('Failed to start the image encoder worker:', error);
      this.workerFailed = true;
      return onThisThread(pixels, options);
    }
    const result = await answer;
    if (!result.ok) {
      if (result.error.failure === 'cancelled') throw new DOMException('The encoder was closed', 'AbortError');
      this.workerFailed = true;
      return onThisThread(readPixels(), options);
    }
    if ('error' in result.value) throw new Error(result.value.error);
    return result.value;
  }
}

/** An encoder whose worker starts on the first request and ends when the view closes. */
export function usePixelEncoder(start: StartEncodeWorker = startEncodeWorker): PixelEncoder {
  const worker = useTaskWorker<EncodeTasks>(start, { name: 'image encoder' });
  const [encoder] = useState(() => new PixelEncoder(worker));
  return encoder;
}
