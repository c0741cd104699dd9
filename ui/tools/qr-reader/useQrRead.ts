// Reads the latest image: pixels on the page, decoding in a worker with a time
// limit; a newer image or Clear drops the older request's answer.
import { useCallback, useEffect, useRef, useState } from 'react';
import { KillableWorker } from '../../lib/worker/killableWorker';
import { classifyPayload, type Payload } from './classifyPayload';
import type { DecodedCode } from './decodeQr';
import type { DecodeJob } from './decodeWorker';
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

const startWorker = () => new Worker(new URL('./decodeWorker.ts', import.meta.url), { type: 'module' });

export function useQrRead(): QrRead {
  const [image, setImage] = useState<LoadedImage | null>(null);
  const [result, setResult] = useState<ReadResult | null>(null);
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState('');
  const request = useRef(0);
  const worker = useRef<KillableWorker<DecodeJob, DecodedCode | null> | null>(null);

  useEffect(() => () => worker.current?.terminate(), []);
  useEffect(() => () => void (image && URL.revokeObjectURL(image.url)), [image]);

  const read = useCallback((file: File) => {
    const id = ++request.current;
    worker.current?.terminate();
    const url = URL.createObjectURL(file);
    setImage({ name: file.name || 'Pasted image', size: file.size, url });
    setResult(null);
    setError('');
    setBusy(true);
    void (async () => {
      const pixels = await readPixels(url);
      if (id !== request.current) return;
      if (!pixels.ok) {
        setError(pixels.message);
        setBusy(false);
        return;
      }
      worker.current ??= new KillableWorker(startWorker, (message) => console.error('Failed to run the QR decoder:', message));
      const settled = await worker.current.call({ data: pixels.data, width: pixels.width, height: pixels.height }, { timeoutMs: DECODE_LIMIT_MS, transfer: [pixels.data.buffer] });
      if (id !== request.current) return;
      setBusy(false);
      if (!settled.ok) {
        console.error('Failed to decode the image:', settled.reason);
        setError(DECODE_FAILED);
        return;
      }
      const code = settled.value;
      setResult({ width: pixels.width, height: pixels.height, code, payload: code ? classifyPayload(code.text) : null });
    })();
  }, []);

  const clear = useCallback(() => {
    request.current++;
    worker.current?.terminate();
    setImage(null);
    setResult(null);
    setError('');
    setBusy(false);
  }, []);

  return { image, result, busy, error, read, clear };
}
