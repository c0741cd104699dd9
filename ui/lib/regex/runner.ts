// The one way a pattern the user typed is run: in a worker, one job at a time,
// killed after 2 seconds. A newer job ends the older one, which settles with
// nothing. A worker that fails settles its job with an error and the next job
// starts a fresh one; the page runs patterns itself only where workers cannot be
// created at all (still bounded by the match limit and the time budget). Each
// view owns its runner (useRegexRunner), which ends its worker when it closes.

import type { CoreResult } from '../core/coreModule';
import { TaskWorker } from '../worker/taskWorker';
import { matchLines, runMatch } from './matchCore';
import { TIMED_OUT, WORKER_FAILED } from './messages';
import type { RegexJob, RegexJobResult } from './protocol';
import type { RegexTasks } from './regexWorker';
import type { LineRequest, LineResult, RunRequest, RunResult } from './types';

export const KILL_AFTER_MS = 2000;

function runInPage(job: RegexJob): RegexJobResult {
  return job.kind === 'run' ? runMatch(job.request) : matchLines(job.request);
}

export class RegexRunner {
  private worker: TaskWorker<RegexTasks> | null = null;
  private unavailable = false;

  constructor(private readonly startWorker: () => Worker = defaultWorker) {}

  run(request: RunRequest): Promise<RunResult | undefined> {
    return this.submit({ kind: 'run', request }) as Promise<RunResult | undefined>;
  }

  filterLines(request: LineRequest): Promise<LineResult | undefined> {
    return this.submit({ kind: 'lines', request }) as Promise<LineResult | undefined>;
  }

  private async submit(job: RegexJob): Promise<RegexJobResult | undefined> {
    // Only one job is in flight: the older one is ended and settles with nothing.
    if (this.worker?.busy) this.worker.terminate();
    if (this.unavailable || typeof Worker === 'undefined') return runInPage(job);
    this.worker ??= new TaskWorker(this.startWorker, { name: 'regex' });
    let pending: Promise<CoreResult<RegexJobResult>>;
    try {
      pending = job.kind === 'run' ? this.worker.call('run', [job.request], { timeoutMs: KILL_AFTER_MS }) : this.worker.call('lines', [job.request], { timeoutMs: KILL_AFTER_MS });
    } catch (error) {
      // Workers cannot be created here at all: from now on the page matches.
      console.error('Failed to create the regex worker', error);
      this.unavailable = true;
      return runInPage(job);
    }
    const settled = await pending;
    if (settled.ok) return settled.value;
    if (settled.error.failure === 'cancelled') return undefined;
    return { ok: false, error: settled.error.failure === 'timed-out' ? TIMED_OUT : WORKER_FAILED };
  }

  /** Ends the worker; a job still running settles with nothing. */
  terminate(): void {
    this.worker?.terminate();
  }
}

function defaultWorker(): Worker {
  return new Worker(new URL('./regexWorker.ts', import.meta.url), { type: 'module' });
}
