// A code point's category, the first of these that applies, from the engine's own
// Unicode properties so that the whole app agrees on one Unicode version.
export type Category =
  | 'control'
  | 'whitespace'
  | 'format'
  | 'emoji'
  | 'letter'
  | 'mark'
  | 'digit'
  | 'number'
  | 'punctuation'
  | 'symbol'
  | 'private use'
  | 'surrogate'
  | 'unassigned';

const ORDER: [Category, RegExp][] = [
  ['control', /^\p{Cc}$/u],
  ['whitespace', /^\p{White_Space}$/u],
  ['format', /^\p{Cf}$/u],
  ['emoji', /^\p{Extended_Pictographic}$/u],
  ['letter', /^\p{L}$/u],
  ['mark', /^\p{M}$/u],
  ['digit', /^\p{Nd}$/u],
  ['number', /^\p{N}$/u],
  ['punctuation', /^\p{P}$/u],
  ['symbol', /^\p{S}$/u],
  ['private use', /^\p{Co}$/u],
  ['surrogate', /^\p{Cs}$/u],
];

/** The category of one code point, given as its text (a lone surrogate is one unit). */
export function categoryOf(char: string): Category {
  for (const [category, pattern] of ORDER) if (pattern.test(char)) return category;
  return 'unassigned';
}

const whitespaceCache = new Uint8Array(0x10000);
const WHITE_SPACE = /^\p{White_Space}$/u;

/** Whether a code point counts as whitespace: space, U+0009–U+000D, or White_Space from U+0085 up. */
export function isWhitespace(code: number): boolean {
  if (code < 0x85) return code === 0x20 || (code >= 0x09 && code <= 0x0d);
  // Every White_Space code point is in the first plane; remember each answer.
  if (code > 0xffff) return false;
  let known = whitespaceCache[code];
  if (known === 0) {
    known = WHITE_SPACE.test(String.fromCharCode(code)) ? 1 : 2;
    whitespaceCache[code] = known;
  }
  return known === 1;
}
