// PHP Tools' typed calls into the core (core/tools/php-tools/bindings.cpp) and the
// compute-hook task: small inputs on the page, large ones in the tool's worker.
import { countedWord } from '../../lib/countedWord';
import { utf8 } from '../../lib/core/coreModule';
import { defineFacade, inputError } from '../../lib/core/facade';
import type { CoreTask } from '../../lib/core/useCoreTask';

export type PhpFormat = 'serialized' | 'array';
export type PhpDirection = 'to-json' | 'from-json';

export interface PhpRequest {
  format: PhpFormat;
  direction: PhpDirection;
  text: string;
  /** Array from JSON: array(...) rather than [...]. */
  longArray: boolean;
}

export type PhpConversion = { ok: true; output: string; repairs: number } | { ok: false; message: string };

const BINDINGS = ['phpSerializedToJson', 'phpJsonToSerialized', 'phpArrayToJson', 'phpJsonToArray'];

export const phpCore = defineFacade('PHP Tools', BINDINGS, (core) => ({
  convert(request: PhpRequest): PhpConversion {
    const toJson = request.direction === 'to-json';
    const text = utf8(request.text);
    if (request.format === 'array') {
      const result = toJson ? core.callHeld('phpArrayToJson', text) : core.callHeld('phpJsonToArray', text, request.longArray ? 1 : 0);
      if (!result.ok) return { ok: false, message: inputError(result.error).message };
      try {
        return { ok: true, output: new TextDecoder().decode(result.value.bytes), repairs: 0 };
      } finally {
        result.value.release();
      }
    }
    const result = core.callHeld(toJson ? 'phpSerializedToJson' : 'phpJsonToSerialized', text);
    if (!result.ok) return { ok: false, message: inputError(result.error).message };
    try {
      const bytes = result.value.bytes;
      if (!toJson) return { ok: true, output: new TextDecoder().decode(bytes), repairs: 0 };
      // The repair count (a little-endian 32-bit word), then the JSON.
      const repairs = new DataView(bytes.buffer, bytes.byteOffset, 4).getUint32(0, true);
      return { ok: true, output: new TextDecoder().decode(bytes.subarray(4)), repairs };
    } finally {
      result.value.release();
    }
  },
}));

/** "Repaired {n} string length(s) that did not match the text. …" */
export function repairNotice(repairs: number): string {
  return `Repaired ${countedWord(repairs, 'string length')} that did not match the text. Serialize the JSON again to get valid data.`;
}

/** Texts longer than this (UTF-16 code units) are converted in the worker. */
export const WORKER_INPUT = 256 * 1024;
const TIME_LIMIT_MS = 60_000;

export const PHP_TASK: CoreTask<PhpRequest, PhpConversion> = {
  page: (core, request) => phpCore(core).convert(request),
  worker: {
    start: () => new Worker(new URL('./phpWorker.ts', import.meta.url), { type: 'module' }),
    request: (request) => ({ name: 'convert', args: [request] }),
  },
  offPage: (request) => request.text.length > WORKER_INPUT,
  timeoutMs: TIME_LIMIT_MS,
};
