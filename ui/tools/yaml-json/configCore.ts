// The Config Converter's typed calls into the core (core/tools/yaml-json/bindings.cpp)
// and the compute-hook task: small inputs on the page with the libraries loaded so
// far, large ones in the tool's worker, which carries its own.
import { utf8, type CoreResult } from '../../lib/core/coreModule';
import { defineFacade, inputError } from '../../lib/core/facade';
import type { CoreTask } from '../../lib/core/useCoreTask';
import { locatedJson } from '../../lib/json/locatedJson';
import { convertConfig, type ConfigCoreCalls, type Conversion, type ConvertRequest, type CoreAnswer, type Libraries } from './convertConfig';
import { isFormatId, type FormatId } from './formats';

function answer(result: CoreResult<string>): CoreAnswer {
  if (result.ok) return { ok: true, text: result.value };
  const { message, line, column } = inputError(result.error);
  return { ok: false, message, line, column };
}

export const configCore = defineFacade(
  'Config Converter',
  ['configReadEnv', 'configReadProperties', 'configWriteEnv', 'configWriteProperties', 'configDetect', ...locatedJson.bindings],
  (core): ConfigCoreCalls & { detect(text: string): FormatId | null } => ({
    readEnv: (text) => answer(core.callText('configReadEnv', text)),
    readProperties: (text) => answer(core.callText('configReadProperties', text)),
    writeEnv: (json, separator) => answer(core.callText('configWriteEnv', utf8(json), separator === '_' ? 1 : 2)),
    writeProperties: (json) => answer(core.callText('configWriteProperties', utf8(json))),
    jsonErrorPosition(text) {
      const read = locatedJson(core).read(text);
      if (read.ok) {
        locatedJson(core).release(read.handle);
        return null;
      }
      return read.line ? { line: read.line, column: read.column ?? 1 } : null;
    },
    detect(text) {
      const result = core.callText('configDetect', utf8(text));
      return result.ok && isFormatId(result.value) ? result.value : null;
    },
  }),
);

export interface ConvertInput {
  request: ConvertRequest;
  /** What the page has loaded; the worker imports its own. */
  libraries: Libraries;
}

/** Texts longer than this (UTF-16 code units) are converted in the worker. */
export const WORKER_INPUT = 256 * 1024;
const TIME_LIMIT_MS = 60_000;

export const CONVERT_TASK: CoreTask<ConvertInput, Conversion> = {
  page: (core, input) => convertConfig(input.request, input.libraries, configCore(core)),
  worker: {
    start: () => new Worker(new URL('./configWorker.ts', import.meta.url), { type: 'module' }),
    request: (input) => ({ name: 'convert', args: [input.request] }),
  },
  offPage: (input) => input.request.text.length > WORKER_INPUT,
  timeoutMs: TIME_LIMIT_MS,
};
