import { afterEach, describe, expect, it, vi } from 'vitest';
import { CoreWorker, type CoreWorkerRequest } from './coreWorkerClient';
import { TaskWorker } from '../worker/taskWorker';

// The page's compiled module, when a test has one.
const compiled = vi.hoisted(() => ({ module: null as object | null }));
vi.mock('./compiledCore', () => ({ compiledCoreNow: () => compiled.module }));

// A stand-in worker that records what it was sent and answers only when told to.
class FakeWorker {
  static started: FakeWorker[] = [];
  onmessage: ((event: MessageEvent) => void) | null = null;
  onerror: ((event: ErrorEvent) => void) | null = null;
  sent: CoreWorkerRequest[] = [];
  terminated = false;
  constructor() { FakeWorker.started.push(this); }
  postMessage(request: CoreWorkerRequest) { this.sent.push(request); }
  terminate() { this.terminated = true; }
  answer(index: number, value: string) {
    this.onmessage?.({ data: { id: this.sent[index].id, result: { ok: true, value } } } as MessageEvent);
  }
}

const newClient = () => new CoreWorker(() => new FakeWorker() as unknown as Worker);

describe('CoreWorker', () => {
  afterEach(() => {
    FakeWorker.started = [];
    vi.useRealTimers();
    vi.restoreAllMocks();
    compiled.module = null;
  });

  it('matches answers to calls and keeps one worker for them', async () => {
    const client = newClient();
    const first = client.call('libTrimJs', [' a ']);
    const second = client.call('libFormatByteSize', [1536]);
    const [worker] = FakeWorker.started;
    worker.answer(1, '1.50 KB');
    worker.answer(0, 'a');
    expect(await first).toEqual({ ok: true, value: 'a' });
    expect(await second).toEqual({ ok: true, value: '1.50 KB' });
    expect(FakeWorker.started).toHaveLength(1);
  });

  it('stops a call past its time limit, fails the others, and starts afresh on the next call', async () => {
    vi.useFakeTimers();
    const client = newClient();
    const slow = client.call('slow', ['x'], { timeoutMs: 2000 });
    const waiting = client.call('other', []);
    vi.advanceTimersByTime(2000);
    expect(await slow).toMatchObject({ ok: false, error: { failure: 'timed-out' } });
    expect(await waiting).toMatchObject({ ok: false, error: { failure: 'timed-out' } });
    expect(FakeWorker.started[0].terminated).toBe(true);

    const next = client.call('libTrimJs', [' b ']);
    expect(FakeWorker.started).toHaveLength(2);
    FakeWorker.started[1].answer(0, 'b');
    expect(await next).toEqual({ ok: true, value: 'b' });
  });

  it('settles waiting calls as cancelled when ended, so callers can tell it from a failure', async () => {
    const client = newClient();
    const pending = client.call('libTrimJs', ['x']);
    expect(client.busy).toBe(true);
    client.terminate();
    expect(await pending).toMatchObject({ ok: false, error: { failure: 'cancelled' } });
    expect(client.busy).toBe(false);
    expect(FakeWorker.started[0].terminated).toBe(true);
  });

  it('answers pending calls with an error when the worker dies', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const client = newClient();
    const pending = client.call('libTrimJs', ['x']);
    FakeWorker.started[0].onerror?.({ message: 'Aborted(OOM)' } as ErrorEvent);
    expect(await pending).toMatchObject({ ok: false, error: { failure: 'crashed' } });
    expect(FakeWorker.started[0].terminated).toBe(true);
  });

  it('hands each new core worker the compiled module before its first call, and other workers nothing', async () => {
    vi.useFakeTimers();
    compiled.module = { compiled: true };
    const client = newClient();
    void client.call('slow', [], { timeoutMs: 10 });
    vi.advanceTimersByTime(10);
    void client.call('libTrimJs', [' b ']);
    expect(FakeWorker.started).toHaveLength(2);
    for (const worker of FakeWorker.started) {
      expect(worker.sent[0]).toEqual({ compiledCore: compiled.module });
      expect(worker.sent).toHaveLength(2);
    }

    const plain = new TaskWorker(() => new FakeWorker() as unknown as Worker);
    void plain.call('work', [1]);
    expect(FakeWorker.started[2].sent).toEqual([{ id: 1, name: 'work', args: [1] }]);
  });
});
