// A worker on the test's own thread: it serves a task map through the real message
// handling, delivering each message asynchronously as a worker does, so a test can
// drive TaskWorker and a worker entry's tasks end to end without a browser.
import { taskMessageHandler } from '../worker/serveTasks';
import type { TaskMap } from '../worker/protocol';

export class ThreadWorker {
  onmessage: ((event: MessageEvent) => void) | null = null;
  onerror: ((event: ErrorEvent) => void) | null = null;
  terminated = false;
  private readonly handle;

  constructor(tasks: TaskMap) {
    this.handle = taskMessageHandler(tasks, (message) =>
      setTimeout(() => !this.terminated && this.onmessage?.({ data: message } as MessageEvent)),
    );
  }

  postMessage(data: unknown): void {
    setTimeout(() => !this.terminated && void this.handle(data));
  }

  terminate(): void {
    this.terminated = true;
  }

  /** Dies as a worker does that ran out of memory. */
  crash(message = 'out of memory'): void {
    this.onerror?.({ message } as ErrorEvent);
  }

  /** As the page sees it. */
  asWorker(): Worker {
    return this as unknown as Worker;
  }
}
