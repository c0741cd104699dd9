// Reads the latest image: pixels on the page, decoding in the view's worker with
// a time limit; a newer image or Clear drops the older request's answer.
import { useCallback, useEffect, useState } from 'react';
import { useCoreTask, type CoreTask } from '../../lib/core/useCoreTask';
import { classifyPayload, type Payload } from './classifyPayload';
import { decodeQr, type DecodedCode } from './decodeQr';
import type { DecodeTasks } from './decodeWorker';
import { readPixels } from './readImage';

const DECODE_LIMIT_MS = 20_000;
export const DECODE_FAILED = 'Could not read this image. Use a PNG, JPEG, GIF, WebP, or BMP file.';

export interface LoadedImage {
  name: string;
  size: number;
  url: string;
}

export interface ReadResult {
  width: number;
  height: number;
  code: DecodedCode | null;
  payload: Payload | null;
}

export interface QrRead {
  image: LoadedImage | null;
  result: ReadResult | null;
  busy: boolean;
  error: string;
  read: (file: File) => void;
  clear: () => void;
}

interface Pixels {
  data: Uint8ClampedArray;
  width: number;
  height: number;
}

type Outcome = { ok: true; result: ReadResult } | { ok: false; error: string };

const decoded = ({ width, height }: Pixels, code: DecodedCode | null): Outcome => ({
  ok: true,
  result: { width, height, code, payload: code ? classifyPayload(code.text) : null },
});

// The plan step reads the pixels on the page (it needs the image decoder); the decode runs in the worker.
const QR_READ: CoreTask<LoadedImage, Outcome, Pixels, DecodeTasks> = {
  plan: async (image) => {
    const pixels = await readPixels(image.url);
    if (!pixels.ok) return { value: { ok: false, error: pixels.message } };
    return { work: { data: pixels.data, width: pixels.width, height: pixels.height } };
  },
  onPage: (pixels) => decoded(pixels, decodeQr(pixels.data, pixels.width, pixels.height)),
  offPage: () => true,
  worker: {
    start: () => new Worker(new URL('./decodeWorker.ts', import.meta.url), { type: 'module' }),
    request: ({ data, width, height }) => ({ name: 'decode', args: [data, width, height], transfer: [data.buffer] }),
    receive: (code, pixels) => decoded(pixels, code as DecodedCode | null),
    core: false,
  },
  timeoutMs: DECODE_LIMIT_MS,
};

export function useQrRead(): QrRead {
  const [image, setImage] = useState<LoadedImage | null>(null);
  useEffect(() => () => void (image && URL.revokeObjectURL(image.url)), [image]);
  const { value, pending, failure } = useCoreTask(image, QR_READ);

  const read = useCallback((file: File) => {
    setImage({ name: file.name || 'Pasted image', size: file.size, url: URL.createObjectURL(file) });
  }, []);
  const clear = useCallback(() => setImage(null), []);

  // An older image's result or error is never shown beside a newer image.
  const settled = pending ? null : value;
  const error = failure !== null ? DECODE_FAILED : settled && !settled.ok ? settled.error : '';
  return { image, result: settled?.ok ? settled.result : null, busy: pending, error, read, clear };
}
