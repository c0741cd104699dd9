// The JSON Viewer's typed calls into the core (core/tools/json-viewer/bindings.cpp).
// A read keeps its document inside the module (a handle), so switching modes or
// running queries does not read the text again; the caller releases a document it no
// longer needs. Text goes in as UTF-8 written straight into the module's memory. An
// output stays in the module's memory as UTF-8 bytes with a line index until
// released; the view decodes only the lines it draws.
import { utf8, type HeldBytes } from '../../lib/core/coreModule';
import { defineFacade, inputError } from '../../lib/core/facade';
import type { OutputMode } from './options';
import type { JsonStats } from './statusTexts';

export interface ReadError {
  message: string;
  line: number;
  column: number;
  offset: number;
}

export interface ReadSummary {
  doc: number;
  notice: string | null;
  largeNumbers: number;
  stats: JsonStats;
}

export type JsonRead = ({ ok: true } & ReadSummary) | { ok: false; error: ReadError };

export type RenderedJson = { ok: true; held: HeldBytes } | { ok: false; message: string };

export interface ErrorContext {
  text: string;
  /** 0-based column of the caret under `text`. */
  caretColumn: number;
}

/** The output modes as the core numbers them (render.h's OutputMode; a test holds the two together). */
export const OUTPUT_MODE_NUMBERS: Record<OutputMode, number> = { format: 0, minify: 1, sort: 2, yaml: 3, xml: 4, query: 5 };

export const CONTEXT_WIDTH = 60;

export const jsonCore = defineFacade(
  'JSON Viewer',
  ['jsonRead', 'jsonRender', 'jsonPaths', 'jsonRelease', 'jsonErrorContext'],
  (core) => ({
    read(text: string): JsonRead {
      const result = core.callText('jsonRead', utf8(text));
      if (!result.ok) {
        const { message, line, column, offset } = inputError(result.error);
        return { ok: false, error: { message, line: line ?? 1, column: column ?? 1, offset: offset ?? 0 } };
      }
      return { ok: true, ...(JSON.parse(result.value) as ReadSummary) };
    },

    /** `indent` is the indentation text itself; `query` counts in query mode only. */
    render(doc: number, mode: OutputMode, indent: string, query: string): RenderedJson {
      const result = core.callHeld('jsonRender', doc, OUTPUT_MODE_NUMBERS[mode], indent, query);
      if (!result.ok) return { ok: false, message: inputError(result.error).message };
      return { ok: true, held: result.value };
    },

    /** The first `limit` query paths of the document, depth first. */
    paths(doc: number, limit: number): string[] {
      const result = core.callText('jsonPaths', doc, limit);
      if (!result.ok) return inputError(result.error) && [];
      return JSON.parse(result.value) as string[];
    },

    release(doc: number): void {
      core.callNumber('jsonRelease', doc);
    },

    /** The line around a read error, cut to a window that keeps the error in view. */
    errorContext(text: string, offset: number): ErrorContext | null {
      // Only the line holding the offset crosses to the core, however long the input.
      const at = Math.max(0, Math.min(offset, text.length));
      const lineStart = at === 0 ? 0 : text.lastIndexOf('\n', at - 1) + 1;
      const lineEnd = text.indexOf('\n', at);
      const line = text.slice(lineStart, lineEnd === -1 ? text.length : lineEnd);
      const result = core.callText('jsonErrorContext', line, at - lineStart, CONTEXT_WIDTH);
      if (!result.ok) return inputError(result.error) && null;
      const { text: shown, caret } = JSON.parse(result.value) as { text: string; caret: number };
      return { text: shown, caretColumn: caret };
    },
  }),
);
