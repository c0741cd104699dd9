// cURL to Code's typed calls into the core (core/tools/curl-to-code/bindings.cpp).
import { utf8 } from '../../lib/core/coreModule';
import { defineFacade, inputError } from '../../lib/core/facade';
import type { CoreTask } from '../../lib/core/useCoreTask';

/** The languages in the order the core numbers them (curl_to_code::Language). */
export const LANGUAGES = [
  { value: 'js', label: 'JavaScript' },
  { value: 'node', label: 'Node.js' },
  { value: 'python', label: 'Python' },
  { value: 'go', label: 'Go' },
  { value: 'php', label: 'PHP' },
  { value: 'rust', label: 'Rust' },
  { value: 'httpie', label: 'HTTPie' },
] as const;
export type LanguageId = (typeof LANGUAGES)[number]['value'];

export type BodyDescription =
  | null
  | { kind: 'json' | 'urlencoded' | 'raw'; text: string }
  | { kind: 'multipart'; fields: { name: string }[] };

export interface RequestDescription {
  method: string;
  url: string;
  headers: { name: string; value: string }[];
  body: BodyDescription;
  auth: { user: string; password: string } | null;
  notes: string[];
  ignoredFlags: string[];
  unknownFlags: string[];
  credentials: boolean;
}

export type Conversion = { ok: true; request: RequestDescription; code: string } | { ok: false; message: string };

export interface ConversionInput {
  command: string;
  language: LanguageId;
  async: boolean;
}

export const curlToCodeCore = defineFacade('cURL to Code', ['curlConvert'], (core) => ({
  convert({ command, language, async }: ConversionInput): Conversion {
    const index = LANGUAGES.findIndex((entry) => entry.value === language);
    const result = core.callText('curlConvert', utf8(command), index, async ? 1 : 0);
    if (!result.ok) return { ok: false, message: inputError(result.error).message || 'Could not read the command.' };
    const reply = JSON.parse(result.value) as { request: RequestDescription; code: string };
    return { ok: true, request: reply.request, code: reply.code };
  },
}));

/**
 * Commands longer than this (UTF-16 code units) are converted in the worker: a typed command
 * is short work for the page, but a pasted one can carry a body of megabytes.
 */
export const WORKER_INPUT = 64 * 1024;
const TIME_LIMIT_MS = 60_000;

export const CONVERT_TASK: CoreTask<ConversionInput, Conversion> = {
  page: (core, input) => curlToCodeCore(core).convert(input),
  worker: {
    start: () => new Worker(new URL('./curlToCodeWorker.ts', import.meta.url), { type: 'module' }),
    request: (input) => ({ name: 'convert', args: [input] }),
  },
  offPage: (input) => input.command.length > WORKER_INPUT,
  timeoutMs: TIME_LIMIT_MS,
};
