import { describe, expect, it } from 'vitest';
import table from '../../../core/tools/text-compare/tests/line_normalise.twin.json';
import { normaliseLine, splitLines } from './comparison';

// The command line's lines (core/tools/text-compare/text_lines) run the same table.
describe('lines as the command line reads them', () => {
  it.each(table.splits)('splits $text', ({ text, lines }) => {
    expect(splitLines(text)).toEqual(lines);
  });

  it.each(table.whitespace)('ignores the whitespace of $line', ({ line, normalised }) => {
    expect(normaliseLine(line, { ignoreWhitespace: true, ignoreCase: false })).toBe(normalised);
  });
});
