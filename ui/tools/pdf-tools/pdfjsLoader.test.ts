import { afterEach, beforeEach, expect, it, vi } from 'vitest';

// PDF.js stands in: each created worker and opened document is recorded.
const created: { port: FakeWorker; destroy: ReturnType<typeof vi.fn> }[] = [];
const opened: { worker: unknown }[] = [];
vi.mock('pdfjs-dist', () => ({
  PDFWorker: {
    create: ({ port }: { port: FakeWorker }) => {
      const worker = { port, destroy: vi.fn() };
      created.push(worker);
      return worker;
    },
  },
  getDocument: (options: { worker: unknown }) => {
    opened.push(options);
    return { promise: Promise.resolve({ options }) };
  },
}));
const { PdfRenderer } = await import('./pdfjsLoader');

class FakeWorker {
  static started: FakeWorker[] = [];
  terminated = false;
  constructor() {
    FakeWorker.started.push(this);
  }
  terminate() {
    this.terminated = true;
  }
}

beforeEach(() => vi.stubGlobal('Worker', FakeWorker));
afterEach(() => {
  vi.unstubAllGlobals();
  FakeWorker.started = [];
  created.length = 0;
  opened.length = 0;
});

it('starts one worker with the first document, shares it, and ends it with the view', async () => {
  const renderer = new PdfRenderer();
  expect(FakeWorker.started).toHaveLength(0);
  await renderer.open(new Uint8Array([1]));
  await renderer.open(new Uint8Array([2]));
  expect(FakeWorker.started).toHaveLength(1);
  expect(opened.map((options) => options.worker)).toEqual([created[0], created[0]]);

  renderer.end();
  expect(created[0].destroy).toHaveBeenCalled();
  expect(FakeWorker.started[0].terminated).toBe(true);
  // Opened again later (the view mounted anew), it starts a fresh worker.
  await renderer.open(new Uint8Array([3]));
  expect(FakeWorker.started).toHaveLength(2);
  expect(opened[2].worker).toBe(created[1]);
});

it('starts no worker for a document still loading the library when the view closed', async () => {
  const renderer = new PdfRenderer();
  const opening = renderer.open(new Uint8Array([1]));
  renderer.end();
  await expect(opening).rejects.toThrow();
  expect(FakeWorker.started).toHaveLength(0);
});
