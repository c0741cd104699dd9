// Hostile inputs for the readers' tests: fast-check text that leans on what breaks
// readers (long runs, deep nesting, lone surrogates, control characters, huge
// numbers), and long repetitions of a reader's own marks for the time bound.
import fc from 'fast-check';

/** The length the time bound is tried at: what a paste or a file gives a reader. */
export const HOSTILE_LENGTH = 200_000;

/**
 * A bound on one call with a 200,000-character input, far above what a linear
 * reader needs even on a loaded machine (the YAML library's slowest took 1.5 s
 * alone) and below what a quadratic one takes (about 2·10^10 steps: the ones
 * found took 17 to 90 s).
 */
export const GENEROUS_BOUND_MS = 10_000;

const HOSTILE_PIECES = [
  '\uD800', '\uDFFF', '\uDBFF\uDFFF', '\u0000', '\u0007', '\u001B', '\u007F', '\u0085', '\u2028', '\uFEFF', '\r', '\n',
  '\t', ' ', '"', "'", '\\', '[', ']', '{', '}', '(', ')', '<', '>', ':', ';', '=', ',', '.', '-', '+', '/', '#', '*',
  '_', '`', '~', '!', '?', '@', '%', '&', '|', '$', '1e400', '-0', '9007199254740993', '1'.repeat(40), 'NaN',
  'Infinity', '0x', '=?', '?=', '==', '%00', '\u00e9', '\u{1F600}',
];

/** Text built from the pieces readers stumble on, mixed with ordinary characters. */
export const hostileText = (maxLength = 200) =>
  fc
    .array(fc.oneof(fc.constantFrom(...HOSTILE_PIECES), fc.string({ unit: 'grapheme-ascii', maxLength: 8 }), fc.string({ unit: 'binary', maxLength: 4 })), {
      maxLength: maxLength / 4,
    })
    .map((pieces) => pieces.join(''));

/** One piece (or a few) repeated, perhaps nested between an opening and a closing mark. */
export const runOrNesting = (maxRepeat = 2_000) =>
  fc.oneof(
    fc.tuple(fc.constantFrom(...HOSTILE_PIECES), fc.integer({ min: 1, max: maxRepeat })).map(([piece, count]) => piece.repeat(count)),
    fc
      .tuple(fc.constantFrom(['[', ']'], ['{', '}'], ['(', ')'], ['<a>', '</a>'], ['"', '"'], ['- ', '\n']), fc.integer({ min: 1, max: maxRepeat }))
      .map(([[open, close], depth]) => open.repeat(depth) + close.repeat(depth)),
  );

/** Hostile text in both forms, for the generated-input properties. */
export const anyHostileText = () => fc.oneof(hostileText(), runOrNesting(), fc.string({ unit: 'binary' }));

/**
 * Inputs of HOSTILE_LENGTH characters that defeat a backtracking pattern if it can be
 * defeated: each unit (a reader's marks, plus the common ones) repeated, bare and
 * followed by a character no pattern expects, and alternated with a second unit.
 */
export function longHostileTexts(units: readonly string[]): { name: string; text: string }[] {
  const all = [...new Set([...units, ' ', '\t', 'a', '1', '-', '.', ':', '=', '/', '[', '"', '@', '\n', 'a ', '1 ', 'a.', 'a=', '[a', '"a'])];
  const fill = (unit: string) => unit.repeat(Math.ceil(HOSTILE_LENGTH / unit.length)).slice(0, HOSTILE_LENGTH - 1);
  const texts: { name: string; text: string }[] = [];
  for (const unit of all) {
    texts.push({ name: JSON.stringify(unit), text: fill(unit) + '\u0001' });
    texts.push({ name: `${JSON.stringify(unit)} then a space`, text: fill(unit) + ' ' });
  }
  for (const unit of units) texts.push({ name: `${JSON.stringify(unit)} and blanks`, text: fill(`${unit}  \t`) + '!' });
  return texts;
}

/** Milliseconds that one call of `work` took. */
export function timed(work: () => unknown): number {
  const started = performance.now();
  work();
  return performance.now() - started;
}
