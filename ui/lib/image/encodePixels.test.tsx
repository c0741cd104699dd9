// @vitest-environment jsdom
import { cleanup, renderHook } from '@testing-library/react';
import { afterEach, beforeEach, expect, it, vi } from 'vitest';
import { TaskWorker } from '../worker/taskWorker';
import type { TaskRequest } from '../worker/protocol';
import { PixelEncoder, usePixelEncoder } from './encodePixels';
import type { EncodeTasks } from './encodeWorker';
import type { Pixels } from './types';

// The interface-thread path: answers with the pixel count so a test can tell it ran there.
vi.mock('./processPixels', () => ({
  processPixels: async (pixels: Pixels) => ({ bytes: new Uint8Array([pixels.data.length]), width: pixels.width, height: pixels.height }),
}));

/** A worker stand-in: records what it is sent; the test answers or fails it. */
class FakeWorker {
  onmessage: ((event: MessageEvent) => void) | null = null;
  onerror: ((event: ErrorEvent) => void) | null = null;
  sent: { request: TaskRequest; transfer: Transferable[] }[] = [];
  terminated = false;
  postMessage(request: TaskRequest, { transfer }: StructuredSerializeOptions) {
    this.sent.push({ request, transfer: transfer ?? [] });
  }
  terminate() {
    this.terminated = true;
  }
  answer(id: number, value: unknown) {
    this.onmessage?.({ data: { id, result: { ok: true, value } } } as MessageEvent);
  }
  fail() {
    this.onerror?.({ message: 'boom' } as ErrorEvent);
  }
}

let started: FakeWorker[] = [];
const startFake = () => {
  const worker = new FakeWorker();
  started.push(worker);
  return worker as unknown as Worker;
};
const newEncoder = (start: () => Worker = startFake) => new PixelEncoder(new TaskWorker<EncodeTasks>(start));
const pixels = (width: number): Pixels => ({ data: new Uint8Array(width * 4), width, height: 1 });
const options = { format: 'webp' as const, quality: 82 };

beforeEach(() => {
  started = [];
  vi.spyOn(console, 'error').mockImplementation(() => {});
});
afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

it('sends each request to one worker with the pixel buffer moved, and matches answers to requests', async () => {
  const encoder = newEncoder();
  const source = [pixels(1), pixels(2)];
  const first = encoder.encode(() => source[0], options);
  const second = encoder.encode(() => source[1], { ...options, format: 'avif' });
  expect(started).toHaveLength(1);
  const [a, b] = started[0].sent;
  expect(a.transfer).toEqual([source[0].data.buffer]);
  expect(b.request.args[0]).toMatchObject({ format: 'avif' });
  // Answered out of order.
  started[0].answer(b.request.id, { bytes: new Uint8Array([2]), width: 2, height: 1 });
  started[0].answer(a.request.id, { error: 'The WEBP encoder failed.' });
  await expect(second).resolves.toMatchObject({ width: 2 });
  await expect(first).rejects.toThrow('The WEBP encoder failed.');
});

it('after a worker error, retries the waiting requests on this thread and never starts a worker again', async () => {
  const encoder = newEncoder();
  let reads = 0;
  const running = encoder.encode(() => (reads++, pixels(3)), options);
  started[0].fail();
  await expect(running).resolves.toEqual({ bytes: new Uint8Array([12]), width: 3, height: 1 });
  expect(reads).toBe(2);
  expect(started[0].terminated).toBe(true);
  await expect(encoder.encode(() => pixels(5), options)).resolves.toMatchObject({ width: 5 });
  expect(started).toHaveLength(1);
});

it('runs on this thread, reading the pixels once, when the worker cannot be created', async () => {
  const encoder = newEncoder(() => {
    throw new Error('no workers');
  });
  let reads = 0;
  await expect(encoder.encode(() => (reads++, pixels(4)), options)).resolves.toMatchObject({ bytes: new Uint8Array([16]) });
  expect(reads).toBe(1);
});

it("ends the view's worker when the view closes, dropping the request rather than running it on this thread", async () => {
  const { result, unmount } = renderHook(() => usePixelEncoder(startFake));
  let reads = 0;
  const running = result.current.encode(() => (reads++, pixels(2)), options);
  unmount();
  await expect(running).rejects.toMatchObject({ name: 'AbortError' });
  expect(started[0].terminated).toBe(true);
  expect(reads).toBe(1);
});
