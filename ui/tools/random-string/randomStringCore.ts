// Random String's typed calls into the core (core/tools/random-string/bindings.cpp).
// At most 500 strings of 256 characters, so the work runs on the page.
import { utf8 } from '../../lib/core/coreModule';
import { defineFacade, inputError } from '../../lib/core/facade';
import type { CoreTask } from '../../lib/core/useCoreTask';

export type Format = 'nanoid' | 'custom' | 'hex' | 'base64url';

export interface CharacterSets {
  lowercase: boolean;
  uppercase: boolean;
  digits: boolean;
  symbols: boolean;
}

export interface StringsRequest {
  format: Format;
  length: number;
  count: number;
  prefix: string;
  alphabet: string;
  sets: CharacterSets;
  /** The regeneration counter. */
  round: number;
}

export type StringsResult =
  | { ok: true; alphabet: string; text: string; bits: number; alphabetSize: number }
  | { ok: false; message: string };

const setBits = (s: CharacterSets) =>
  (s.lowercase ? 1 : 0) | (s.uppercase ? 2 : 0) | (s.digits ? 4 : 0) | (s.symbols ? 8 : 0);

export const randomStringCore = defineFacade('Random String', ['randomStringAlphabet', 'randomStringGenerate'], (core) => ({
  generate(r: StringsRequest): StringsResult {
    const sets = setBits(r.sets);
    const alphabet = core.callText('randomStringAlphabet', utf8(r.format), r.alphabet, sets);
    if (!alphabet.ok) return { ok: false, message: inputError(alphabet.error).message };
    const made = core.callText('randomStringGenerate', utf8(r.format), r.alphabet, sets, r.prefix, r.length, r.count);
    if (!made.ok) return { ok: false, message: inputError(made.error).message };
    const reply = JSON.parse(made.value) as { text: string; bits: number; alphabet: number };
    return { ok: true, alphabet: alphabet.value, text: reply.text, bits: reply.bits, alphabetSize: reply.alphabet };
  },
}));

export const STRINGS_TASK: CoreTask<StringsRequest, StringsResult> = {
  page: (core, request) => randomStringCore(core).generate(request),
};
