// The Escape Tools' typed calls into the core (core/tools/escape-tools/bindings.cpp)
// and the compute-hook task that runs them: on the page, or in the tool's worker
// for long texts.
import { defineFacade, inputError } from '../../lib/core/facade';
import type { CoreTask } from '../../lib/core/useCoreTask';

export type CoreFormat = 'html' | 'backslash' | 'unicode' | 'hex';
export type Direction = 'encode' | 'decode';

export interface EscapeOptions {
  nonAscii: boolean;
  braces: boolean;
  asciiToo: boolean;
  spaces: boolean;
  upper: boolean;
}

export interface EscapeRequest {
  text: string;
  format: CoreFormat;
  direction: Direction;
  options: EscapeOptions;
}

export type EscapeResult = { ok: true; text: string } | { ok: false; message: string };

const FORMAT_NUMBER: Record<CoreFormat, number> = { html: 0, backslash: 1, unicode: 2, hex: 3 };

function optionBits(options: EscapeOptions): number {
  return (
    (options.nonAscii ? 1 : 0) | (options.braces ? 2 : 0) | (options.asciiToo ? 4 : 0) | (options.spaces ? 8 : 0) | (options.upper ? 16 : 0)
  );
}

export const escapeCore = defineFacade('Escape Tools', ['escapeToolsEncode', 'escapeToolsDecode'], (core) => ({
  run(request: EscapeRequest): EscapeResult {
    const format = FORMAT_NUMBER[request.format];
    const result =
      request.direction === 'encode'
        ? core.callText('escapeToolsEncode', request.text, format, optionBits(request.options))
        : core.callText('escapeToolsDecode', request.text, format);
    return result.ok ? { ok: true, text: result.value } : { ok: false, message: inputError(result.error).message };
  },
}));

/** Texts longer than this (UTF-16 code units) are converted in the worker. */
export const WORKER_INPUT = 1 << 20;
const TIME_LIMIT_MS = 60_000;

export const ESCAPE_TASK: CoreTask<EscapeRequest, EscapeResult> = {
  page: (core, request) => escapeCore(core).run(request),
  worker: {
    start: () => new Worker(new URL('./escapeWorker.ts', import.meta.url), { type: 'module' }),
    request: (request) => ({ name: 'run', args: [request] }),
  },
  offPage: (request) => request.text.length > WORKER_INPUT,
  timeoutMs: TIME_LIMIT_MS,
};
