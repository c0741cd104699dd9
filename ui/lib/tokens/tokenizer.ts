// The o200k_base tokenizer, loaded on first use. The vocabulary is a large module of its own,
// so it is fetched only when a count is first asked for; a failed load is forgotten so that
// the next count tries again.
import { loadOnce } from '../async/loadOnce';

export interface Tokenizer {
  encode(text: string): number[];
  count(text: string): number;
  decode(tokens: readonly number[]): string;
}

type EncodingModule = typeof import('gpt-tokenizer/encoding/o200k_base');

// Marker texts such as "<|endoftext|>" in a user's text are ordinary characters: with no
// special token allowed and none refused, the library encodes them as text instead of throwing.
const AS_PLAIN_TEXT = { disallowedSpecial: new Set<string>() };

function wrap(encoding: EncodingModule): Tokenizer {
  return {
    encode: (text) => encoding.encode(text, AS_PLAIN_TEXT),
    count: (text) => encoding.countTokens(text, AS_PLAIN_TEXT),
    decode: (tokens) => encoding.decode(tokens),
  };
}

export const loadTokenizer: () => Promise<Tokenizer> = loadOnce(() => import('gpt-tokenizer/encoding/o200k_base').then(wrap));
