// The page's side of the build worker: one worker for the tool, stopped when the tool closes.
import { TaskWorker } from '../../lib/worker/taskWorker';
import type { BuildTasks } from './buildWorker';
import type { BuildPlan } from './pdfStructure';

export type BuildReply = { ok: true; files: Uint8Array[] } | { ok: false; message: string };

// Generous: a merge of a few thousand pages takes seconds; a build past this is stuck.
const BUILD_TIME_LIMIT_MS = 300_000;

export const SAVE_FAILED = 'The file could not be saved.';

export class PdfBuilder {
  private readonly worker = new TaskWorker<BuildTasks>(() => new Worker(new URL('./buildWorker.ts', import.meta.url), { type: 'module' }), {
    name: 'PDF build',
  });

  /** The new PDF's bytes; throws an Error with the message to show. */
  async build(plan: BuildPlan): Promise<Uint8Array> {
    return (await this.run(plan, false))[0];
  }

  /** One single-page PDF per planned page. */
  buildEachPage(plan: BuildPlan): Promise<Uint8Array[]> {
    return this.run(plan, true);
  }

  private async run(plan: BuildPlan, eachPage: boolean): Promise<Uint8Array[]> {
    const settled = await this.worker.call('build', [plan, eachPage], { timeoutMs: BUILD_TIME_LIMIT_MS });
    if (!settled.ok) throw new Error(SAVE_FAILED);
    if (!settled.value.ok) throw new Error(settled.value.message || SAVE_FAILED);
    return settled.value.files;
  }

  stop(): void {
    this.worker.terminate();
  }
}
