// What the viewer shows for one input and choice of output: the read (summary or
// error) and the rendered output. The same routine runs on the page for small
// inputs and in the viewer's worker for large ones; a session keeps the read
// document in its core, so a change of mode, indentation or query renders again
// without reading again.
import type { Core } from '../../lib/core/loadCore';
import { jsonCore, type ErrorContext, type ReadError } from './jsonCore';
import { COMPLETION_LIMIT, outputKind, type OutputKind, type OutputMode } from './options';
import type { JsonStats } from './statusTexts';
import { indexedLines, type Utf8Lines } from './utf8Lines';

export interface ViewRequest {
  /** Names the text: the same id means the same text, so the session can keep its document. */
  sourceId: number;
  text: string;
  mode: OutputMode;
  indent: string;
  query: string;
  /** Whether to list query paths for completion (not for long inputs). */
  completions: boolean;
}

export type ViewRead =
  | { ok: true; notice: string | null; largeNumbers: number; stats: JsonStats; paths: string[] }
  | { ok: false; error: ReadError; context: ErrorContext | null };

export type ViewOutput = { ok: true; lines: Utf8Lines; kind: OutputKind } | { ok: false; message: string };

export interface JsonView {
  read: ViewRead;
  /** None when the read failed. */
  output: ViewOutput | null;
  /** Frees the output's bytes where they are held (the page's core); a no-op for a copy. */
  release(): void;
}

/** The document of the text last read, in the core that read it. */
export class JsonSession {
  private core: Core | null = null;
  private sourceId = -1;
  private doc: number | null = null;
  private read: ViewRead | null = null;

  readFor(core: Core, request: ViewRequest): { read: ViewRead; doc: number | null } {
    if (this.read && this.core === core && this.sourceId === request.sourceId) return { read: this.read, doc: this.doc };
    this.drop();
    const facade = jsonCore(core);
    const result = facade.read(request.text);
    let read: ViewRead;
    if (result.ok) {
      const { doc, notice, largeNumbers, stats } = result;
      this.doc = doc;
      const paths = request.completions ? facade.paths(doc, COMPLETION_LIMIT).filter((path) => path !== '') : [];
      read = { ok: true, notice, largeNumbers, stats, paths };
    } else {
      read = { ok: false, error: result.error, context: facade.errorContext(request.text, result.error.offset) };
    }
    this.core = core;
    this.sourceId = request.sourceId;
    this.read = read;
    return { read, doc: this.doc };
  }

  /** Releases the document (when the view closes, or before the next text is read). */
  drop(): void {
    if (this.core && this.doc !== null) {
      try {
        jsonCore(this.core).release(this.doc);
      } catch (error) {
        // A core that stopped took its documents with it.
        console.error('Failed to release a JSON document', error);
      }
    }
    this.core = null;
    this.doc = null;
    this.read = null;
    this.sourceId = -1;
  }
}

/** On the page: the output stays in the core's memory until the view releases it. */
export function viewJson(core: Core, session: JsonSession, request: ViewRequest): JsonView {
  const { read, doc } = session.readFor(core, request);
  if (doc === null) return { read, output: null, release: () => {} };
  const rendered = jsonCore(core).render(doc, request.mode, request.indent, request.query);
  if (!rendered.ok) return { read, output: rendered, release: () => {} };
  const { held } = rendered;
  return { read, output: { ok: true, lines: indexedLines(held), kind: outputKind(request.mode) }, release: () => held.release() };
}

/** What the worker sends back: the output's bytes and line index in a buffer of their own, moved rather than copied. */
export interface WorkerView {
  read: ViewRead;
  output: { ok: true; buffer: ArrayBuffer; kind: OutputKind } | { ok: false; message: string } | null;
}

export function viewJsonInWorker(core: Core, session: JsonSession, request: ViewRequest): WorkerView {
  const { read, doc } = session.readFor(core, request);
  if (doc === null) return { read, output: null };
  const rendered = jsonCore(core).render(doc, request.mode, request.indent, request.query);
  if (!rendered.ok) return { read, output: rendered };
  try {
    // One copy out of the module's memory, which cannot itself be moved to the page.
    const buffer = rendered.held.bytes.slice().buffer;
    return { read, output: { ok: true, buffer, kind: outputKind(request.mode) } };
  } finally {
    rendered.held.release();
  }
}

/** The worker's answer as the page shows it. */
export function receiveView(view: WorkerView): JsonView {
  const { read, output } = view;
  if (!output?.ok) return { read, output, release: () => {} };
  const bytes = new Uint8Array(output.buffer);
  return { read, output: { ok: true, lines: indexedLines({ bytes }), kind: output.kind }, release: () => {} };
}
