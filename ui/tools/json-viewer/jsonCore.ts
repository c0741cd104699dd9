// The JSON Viewer's calls into the core. A read keeps its document inside the module
// (a handle), so switching modes or running queries does not read the text again;
// the caller releases a document it no longer needs. Text goes in as UTF-8 written
// straight into the module's memory. An output stays in the module's memory as UTF-8
// bytes, with a line index, until released; the view decodes only the lines it draws.
import { utf8, type HeldBytes } from '../../lib/core/coreModule';
import type { Core } from '../../lib/core/loadCore';
import { outputKind, type OutputKind, type OutputMode } from './options';
import type { JsonStats } from './statusTexts';
import { indexedLines, type Utf8Lines } from './utf8Lines';

export interface ReadError {
  message: string;
  line: number;
  column: number;
  offset: number;
}

export type JsonRead =
  | { ok: true; doc: number; notice: string | null; largeNumbers: number; stats: JsonStats }
  | { ok: false; error: ReadError }
  | { ok: false; crashed: string };

export type JsonOutput =
  | { ok: true; lines: Utf8Lines; kind: OutputKind; held: HeldBytes }
  | { ok: false; message: string }
  | { ok: false; crashed: string };

const MODE_NUMBERS: Record<OutputMode, number> = { format: 0, minify: 1, sort: 2, yaml: 3, xml: 4, query: 5 };

interface ReadSummary {
  doc: number;
  notice: string | null;
  largeNumbers: number;
  stats: JsonStats;
}

export function readJson(core: Core, text: string): JsonRead {
  const result = core.callText('jsonRead', utf8(text));
  if (!result.ok) {
    const { message, line, column, offset, failure } = result.error;
    if (failure || line === undefined) return { ok: false, crashed: message };
    return { ok: false, error: { message, line, column: column ?? 1, offset: offset ?? 0 } };
  }
  const summary = JSON.parse(result.value) as ReadSummary;
  return { ok: true, ...summary };
}

export function renderJson(core: Core, doc: number, mode: OutputMode, indent: string, query: string): JsonOutput {
  const result = core.callHeld('jsonRender', doc, MODE_NUMBERS[mode], indent, query);
  if (!result.ok) {
    return result.error.failure ? { ok: false, crashed: result.error.message } : { ok: false, message: result.error.message };
  }
  return { ok: true, lines: indexedLines(result.value), kind: outputKind(mode), held: result.value };
}

export function releaseOutput(output: JsonOutput): void {
  if (output.ok) output.held.release();
}

/** The first `limit` query paths of the document, depth first; none when the core cannot answer. */
export function listPaths(core: Core, doc: number, limit: number): string[] {
  const result = core.callText('jsonPaths', doc, limit);
  if (!result.ok) return [];
  return JSON.parse(result.value) as string[];
}

export function releaseJson(core: Core, doc: number): void {
  core.callNumber('jsonRelease', doc);
}

export interface ErrorContext {
  text: string;
  /** 0-based column of the caret under `text`. */
  caretColumn: number;
}

export const CONTEXT_WIDTH = 60;

/** The line around a read error, cut to a window that keeps the error in view. */
export function readErrorContext(core: Core, text: string, offset: number): ErrorContext | null {
  // Only the line holding the offset crosses to the core, however long the input.
  const at = Math.max(0, Math.min(offset, text.length));
  const lineStart = at === 0 ? 0 : text.lastIndexOf('\n', at - 1) + 1;
  const lineEnd = text.indexOf('\n', at);
  const line = text.slice(lineStart, lineEnd === -1 ? text.length : lineEnd);
  const result = core.callText('jsonErrorContext', line, at - lineStart, CONTEXT_WIDTH);
  if (!result.ok) return null;
  const { text: shown, caret } = JSON.parse(result.value) as { text: string; caret: number };
  return { text: shown, caretColumn: caret };
}
