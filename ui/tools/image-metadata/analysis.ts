// Each opened image inspected and cleaned for the current options. Every byte of
// an opened file is untrusted, so this runs in the tool's worker with a time
// limit: a hostile file can stop the worker, not the page.
import type { Core } from '../../lib/core/loadCore';
import type { CoreTask } from '../../lib/core/useCoreTask';
import { imageMetadataCore, type CleanOptions, type ImageInspection } from './imageMetadataCore';

export interface AnalysisInput {
  images: readonly { id: string; bytes: Uint8Array }[];
  options: CleanOptions;
}

export type ImageAnalysis =
  | { id: string; ok: true; before: ImageInspection; after: ImageInspection; clean: Uint8Array }
  | { id: string; ok: false; message: string };

/** Many images of tens of megabytes are read in seconds; past this something is wrong. */
const TIME_LIMIT_MS = 60_000;

export function analyseImages(core: Core, input: AnalysisInput): ImageAnalysis[] {
  const engine = imageMetadataCore(core);
  return input.images.map(({ id, bytes }): ImageAnalysis => {
    const before = engine.inspect(bytes, input.options);
    if (!before.ok) return { id, ok: false, message: before.message };
    const clean = engine.clean(bytes, input.options);
    if (!clean.ok) return { id, ok: false, message: clean.message };
    const after = engine.inspect(clean.value, input.options);
    if (!after.ok) return { id, ok: false, message: after.message };
    return { id, ok: true, before: before.value, after: after.value, clean: clean.value };
  });
}

export const ANALYSIS_TASK: CoreTask<AnalysisInput, ImageAnalysis[]> = {
  page: analyseImages,
  worker: {
    start: () => new Worker(new URL('./imageMetadataWorker.ts', import.meta.url), { type: 'module' }),
    request: (input) => ({ name: 'analyse', args: [input] }),
  },
  offPage: () => true,
  timeoutMs: TIME_LIMIT_MS,
};
