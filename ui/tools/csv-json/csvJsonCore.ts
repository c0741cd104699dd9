// CSV to JSON's typed calls into the core (core/tools/csv-json/bindings.cpp) and the
// compute-hook task: small inputs on the page, large ones in the tool's worker.
import { utf8 } from '../../lib/core/coreModule';
import { defineFacade, inputError } from '../../lib/core/facade';
import type { CoreTask } from '../../lib/core/useCoreTask';

export type Direction = 'csv-to-json' | 'json-to-csv';
export type DelimiterChoice = 'auto' | 'comma' | 'semicolon' | 'tab' | 'pipe';
export type DelimiterName = Exclude<DelimiterChoice, 'auto'>;

export interface CsvOptions {
  hasHeader: boolean;
  pretty: boolean;
  typed: boolean;
  nest: boolean;
  flatten: boolean;
}

export interface ConvertRequest {
  direction: Direction;
  text: string;
  delimiter: DelimiterChoice;
  options: CsvOptions;
}

export type Conversion =
  | { ok: true; output: string; rows: number; columns: number; detected: DelimiterName | null }
  | { ok: false; message: string };

export const DELIMITER_CHARACTERS: Record<DelimiterName, string> = { comma: ',', semicolon: ';', tab: '\t', pipe: '|' };

// The flag bits of bindings.cpp.
const HEADER = 1;
const PRETTY = 2;
const TYPED = 4;
const NEST = 8;
const FLATTEN = 16;

function flagBits(options: CsvOptions): number {
  return (
    (options.hasHeader ? HEADER : 0) |
    (options.pretty ? PRETTY : 0) |
    (options.typed ? TYPED : 0) |
    (options.nest ? NEST : 0) |
    (options.flatten ? FLATTEN : 0)
  );
}

/** The message for JSON the core refused: the engine's own parser words it. */
export function invalidJsonMessage(text: string): string {
  try {
    JSON.parse(text);
  } catch (error) {
    return `Invalid JSON: ${error instanceof Error ? error.message : String(error)}`;
  }
  return 'Could not convert the data.';
}

export const csvJsonCore = defineFacade('CSV to JSON', ['csvJsonToJson', 'csvJsonToCsv', 'csvJsonDetect'], (core) => ({
  convert(request: ConvertRequest): Conversion {
    const { direction, text, options } = request;
    let detected: DelimiterName | null = null;
    let delimiter: DelimiterName;
    if (request.delimiter !== 'auto') delimiter = request.delimiter;
    else if (direction === 'json-to-csv') delimiter = 'comma';
    else {
      const guess = core.callText('csvJsonDetect', utf8(text));
      delimiter = detected = guess.ok ? (guess.value as DelimiterName) : 'comma';
    }
    const binding = direction === 'csv-to-json' ? 'csvJsonToJson' : 'csvJsonToCsv';
    const result = core.callHeld(binding, utf8(text), DELIMITER_CHARACTERS[delimiter].charCodeAt(0), flagBits(options));
    if (!result.ok) {
      const message = inputError(result.error).message;
      return { ok: false, message: message === 'Invalid JSON' ? invalidJsonMessage(text) : message };
    }
    try {
      // Two little-endian 32-bit counts, then the output as UTF-8.
      const bytes = result.value.bytes;
      const counts = new DataView(bytes.buffer, bytes.byteOffset, 8);
      const output = new TextDecoder().decode(bytes.subarray(8));
      return { ok: true, output, rows: counts.getUint32(0, true), columns: counts.getUint32(4, true), detected };
    } finally {
      result.value.release();
    }
  },
}));

/** Texts longer than this (UTF-16 code units) are converted in the worker. */
export const WORKER_INPUT = 256 * 1024;
const TIME_LIMIT_MS = 60_000;

export const CONVERT_TASK: CoreTask<ConvertRequest, Conversion> = {
  page: (core, request) => csvJsonCore(core).convert(request),
  worker: {
    start: () => new Worker(new URL('./csvJsonWorker.ts', import.meta.url), { type: 'module' }),
    request: (request) => ({ name: 'convert', args: [request] }),
  },
  offPage: (request) => request.text.length > WORKER_INPUT,
  timeoutMs: TIME_LIMIT_MS,
};
