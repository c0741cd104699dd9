// Renders the settled text: long texts in a worker with a time limit (the renderer needs no
// DOM, and some inputs have taken it far longer than their size suggests); the sanitiser
// needs the DOM, so it runs here, in slices, only over the segments that changed.
import { useMemo, useRef } from 'react';
import { runInSlices } from '../../lib/async/runInSlices';
import { renderMarkdownBlocks } from '../../lib/markdown/renderMarkdown';
import { buildSanitizedPreviewDocument } from '../../lib/preview';
import { useCoreTask, type CoreTask } from '../../lib/core/useCoreTask';
import type { MarkdownTasks } from './markdownWorker';
import { markdownPreviewStyles } from './previewStyles';
import { cleanSteps, segmentBlocks, type CleanHtml } from './cleanBlocks';

export const WORKER_THRESHOLD = 20_000;

const rendering: CoreTask<string, string[], string, MarkdownTasks> = {
  onPage: (text) => renderMarkdownBlocks(text),
  offPage: (text) => text.length > WORKER_THRESHOLD,
  worker: {
    start: () => new Worker(new URL('./markdownWorker.ts', import.meta.url), { type: 'module' }),
    request: (text) => ({ name: 'render', args: [text] }),
    core: false,
  },
  timeoutMs: 10_000,
};

interface Cleaning {
  blocks: string[];
  /** The view's results per segment, kept from one change to the next. */
  cache: Map<string, CleanHtml>;
}

const cleaning: CoreTask<Cleaning, CleanHtml> = {
  onPage: ({ blocks, cache }, signal) => runInSlices(cleanSteps(segmentBlocks(blocks), cache), signal),
};
const NOTHING: CleanHtml = { html: '', remoteImages: 0 };

export interface MarkdownPreview {
  /** The sanitised HTML, without preview styles ("" for nothing to show). */
  html: string;
  remoteImages: number;
  pending: boolean;
  failure: string | null;
}

export function markdownPreviewDocument(html: string, dark: boolean, remoteImages: boolean): string {
  return buildSanitizedPreviewDocument(`<article class="markdown-body">${html}</article>`, {
    scripts: false,
    dark,
    remoteImages,
    css: markdownPreviewStyles(dark),
  });
}

export function useMarkdownPreview(text: string): MarkdownPreview {
  const { value, pending, failure } = useCoreTask(text, rendering);
  const cache = useRef(new Map<string, CleanHtml>());
  const cleaningInput = useMemo(() => (value === null ? null : { blocks: value, cache: cache.current }), [value]);
  const clean = useCoreTask(cleaningInput, cleaning);
  return { ...(value === null ? NOTHING : (clean.value ?? NOTHING)), pending: pending || clean.pending, failure };
}
