import { afterEach, beforeEach, expect, it, vi } from 'vitest';
import type { EncodeReply, EncodeRequest } from './encodeProtocol';
import { encodePixels, resetEncodeRunner } from './encodePixels';
import type { Pixels } from './types';

// The interface-thread path: answers with the pixel count so a test can tell it ran there.
vi.mock('./processPixels', () => ({
  processPixels: async (pixels: Pixels) => ({ bytes: new Uint8Array([pixels.data.length]), width: pixels.width, height: pixels.height }),
}));

/** A worker stand-in: records what it is sent; the test answers or fails it. */
class FakeWorker {
  onmessage: ((event: MessageEvent<EncodeReply>) => void) | null = null;
  onerror: ((event: ErrorEvent) => void) | null = null;
  sent: { request: EncodeRequest; transfer: Transferable[] }[] = [];
  terminated = false;
  postMessage(request: EncodeRequest, transfer: Transferable[]) {
    this.sent.push({ request, transfer });
  }
  terminate() {
    this.terminated = true;
  }
  answer(reply: EncodeReply) {
    this.onmessage?.({ data: reply } as MessageEvent<EncodeReply>);
  }
  fail() {
    this.onerror?.({ message: 'boom' } as ErrorEvent);
  }
}

let started: FakeWorker[] = [];
const pixels = (width: number): Pixels => ({ data: new Uint8Array(width * 4), width, height: 1 });
const options = { format: 'webp' as const, quality: 82 };

beforeEach(() => {
  started = [];
  resetEncodeRunner(() => {
    const worker = new FakeWorker();
    started.push(worker);
    return worker as unknown as Worker;
  });
  vi.spyOn(console, 'error').mockImplementation(() => {});
});
afterEach(() => vi.restoreAllMocks());

it('sends each request to one worker with its own id and the pixel buffer transferred, and matches answers by id', async () => {
  const source = [pixels(1), pixels(2)];
  const first = encodePixels(() => source[0], options);
  const second = encodePixels(() => source[1], { ...options, format: 'avif' });
  expect(started).toHaveLength(1);
  const [a, b] = started[0].sent;
  expect(a.request.id).not.toBe(b.request.id);
  expect(a.transfer).toEqual([source[0].data.buffer]);
  expect(b.request.options.format).toBe('avif');
  // Answered out of order.
  started[0].answer({ id: b.request.id, result: { bytes: new Uint8Array([2]), width: 2, height: 1 } });
  started[0].answer({ id: a.request.id, error: 'The WEBP encoder failed.' });
  await expect(second).resolves.toMatchObject({ width: 2 });
  await expect(first).rejects.toThrow('The WEBP encoder failed.');
});

it('after a worker error, retries the waiting requests on this thread and never starts a worker again', async () => {
  let reads = 0;
  const running = encodePixels(() => (reads++, pixels(3)), options);
  started[0].fail();
  await expect(running).resolves.toEqual({ bytes: new Uint8Array([12]), width: 3, height: 1 });
  expect(reads).toBe(2);
  expect(started[0].terminated).toBe(true);
  await expect(encodePixels(() => pixels(5), options)).resolves.toMatchObject({ width: 5 });
  expect(started).toHaveLength(1);
});

it('runs on this thread when the worker cannot be created', async () => {
  resetEncodeRunner(() => {
    throw new Error('no workers');
  });
  await expect(encodePixels(() => pixels(4), options)).resolves.toMatchObject({ bytes: new Uint8Array([16]) });
});
