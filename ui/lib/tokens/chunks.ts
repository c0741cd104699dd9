// Splits a text where the o200k pre-tokenizer always starts a new piece, so that encoding the
// chunks one by one gives exactly the tokens of the whole text.

export const CHUNK_SIZE = 32768;

const LETTER = /\p{L}/u;
const LETTER_OR_DIGIT = /[\p{L}\p{N}]/u;
const WHITESPACE = /\s/;

function isLineBreak(char: string): boolean {
  return char === '\n' || char === '\r';
}

/** Whether a chunk may start at `r` (0 < r < text.length). */
function isSplitPoint(text: string, r: number): boolean {
  const previous = text[r - 1];
  const current = text[r];
  if (isLineBreak(previous)) return current !== '/' && !WHITESPACE.test(current);
  // A lone space between a word or number and a word: the space opens the next word's piece.
  return current === ' ' && r + 1 < text.length && LETTER_OR_DIGIT.test(previous) && LETTER.test(text[r + 1]);
}

/** The chunks' start offsets; the last chunk runs to the end of the text. */
export function chunkStarts(text: string, chunkSize = CHUNK_SIZE): number[] {
  const starts = [0];
  let p = 0;
  while (text.length - p > chunkSize) {
    let r = Math.max(p + chunkSize, p + 1);
    while (r < text.length && !isSplitPoint(text, r)) r++;
    if (r >= text.length) break;
    starts.push(r);
    p = r;
  }
  return starts;
}

export function splitChunks(text: string, chunkSize = CHUNK_SIZE): string[] {
  const starts = chunkStarts(text, chunkSize);
  return starts.map((start, index) => text.slice(start, starts[index + 1] ?? text.length));
}
