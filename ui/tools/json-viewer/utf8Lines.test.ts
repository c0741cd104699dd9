import { describe, expect, it } from 'vitest';
import { indexedOutputBytes } from './testOutputs';
import { decodeAll, decodeLine, indexedLines, lineCount } from './utf8Lines';

const encoder = new TextEncoder();

describe('the lines of an output as the core hands it over', () => {
  const texts: [string, string][] = [
    ['empty output', ''],
    ['a lone line feed', '\n'],
    ['one line without a line feed', 'no line feed'],
    ['a last line without a line feed', '{\n  "a": 1\n}'],
    ['a last line feed', '{\n  "a": 1\n}\n'],
    ['empty lines', '\n\n\nx\n\n'],
    ['more lines than the index first holds', '\n'.repeat(5000)],
    ['characters of two, three and four bytes', 'é\n東京\n😀\n"zürich 😀 東京"\n' + 'x'.repeat(37) + '\n' + 'ä'.repeat(9)],
    ['many lines of mixed width', Array.from({ length: 3000 }, (_, i) => `  "line ${i}": "${'ü'.repeat(i % 7)}"`).join('\n')],
  ];

  // Text lengths of every remainder by four, so the padding before the index varies; the
  // block sits some way into the module's memory.
  it.each(texts)('splits %s as the text splits at line feeds', (_, text) => {
    const expected = text.split('\n');
    for (const [padding, offset] of [['', 0], ['x', 8], ['xy', 16], ['xyz', 24]] as const) {
      const lines = indexedLines({ bytes: indexedOutputBytes(padding + text, offset) });
      expected[0] = padding + text.split('\n')[0];
      expect(lineCount(lines)).toBe(expected.length);
      expect(expected.map((_, i) => decodeLine(lines, i))).toEqual(expected.map((line) => ({ text: line, cut: false })));
      expect(decodeAll(lines)).toBe(padding + text);
      expect(lines.widest).toBe(Math.max(...expected.map((line) => encoder.encode(line).length)));
    }
  });

  it('decodes only the start of a long line, never half a character', () => {
    const lines = indexedLines({ bytes: indexedOutputBytes('short\n' + 'a😀東é'.repeat(1000) + '\nnext', 8) });
    for (const limit of [1, 2, 3, 4, 5, 6, 7, 100, 101]) {
      const { text, cut } = decodeLine(lines, 1, limit);
      expect(cut).toBe(true);
      expect('a😀東é'.repeat(1000).startsWith(text)).toBe(true);
      expect(text.length).toBeLessThanOrEqual(limit);
      expect(text.length).toBeGreaterThanOrEqual(limit - 1); // one short only where a pair would split
      expect(text).not.toContain('\uFFFD');
    }
    expect(decodeLine(lines, 0, 5)).toEqual({ text: 'short', cut: false });
    expect(decodeLine(lines, 2, 4)).toEqual({ text: 'next', cut: false });
  });

  it('refuses bytes whose trailer does not describe them', () => {
    const block = indexedOutputBytes('a\nb');
    expect(() => indexedLines({ bytes: block.subarray(4) })).toThrow('Failed to read the line index of an output');
  });
});
