import { expect, it } from 'vitest';
import { countLines, countWords } from './textCounts';

it.each([
  ['', 0, 1],
  ['one', 1, 1],
  ['  two words  ', 2, 1],
  ['a\nb\r\nc\n', 3, 4],
  // Every character of the whitespace set separates words; a character outside it does not.
  ['a\tb\vc\fd\u00a0e\u1680f\u2000g\u200ah\u2028i\u2029j\u202fk\u205fl\u3000m\ufeffn', 14, 1],
  ['a\u200bb \u{1F600}', 2, 1],
])('%j has %i words and %i lines', (text, words, lines) => {
  expect(countWords(text)).toBe(words);
  expect(countWords(text)).toBe(text.match(/\S+/g)?.length ?? 0);
  expect(countLines(text)).toBe(lines);
});
