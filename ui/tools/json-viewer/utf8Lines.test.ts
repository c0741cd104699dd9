import { describe, expect, it } from 'vitest';
import { decodeAll, decodeLine, indexUtf8Lines, lineCount } from './utf8Lines';

const encoder = new TextEncoder();

// The bytes of `text`, `shift` bytes into a larger buffer.
function bytesAt(text: string, shift: number): Uint8Array {
  const encoded = encoder.encode(text);
  const buffer = new Uint8Array(encoded.length + shift + 3).fill(0x0a); // line feeds around it must not count
  buffer.set(encoded, shift);
  return buffer.subarray(shift, shift + encoded.length);
}

describe('the line index of UTF-8 output', () => {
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

  // Starting 0 to 3 bytes into its buffer, as a view of the module's memory can: the
  // word-wise scan must not assume alignment.
  it.each(texts)('splits %s as the text splits at line feeds, wherever the bytes start', (_, text) => {
    const expected = text.split('\n');
    for (const shift of [0, 1, 2, 3]) {
      const lines = indexUtf8Lines({ bytes: bytesAt(text, shift) });
      expect(lineCount(lines)).toBe(expected.length);
      expect(expected.map((_, i) => decodeLine(lines, i))).toEqual(expected.map((line) => ({ text: line, cut: false })));
      expect(decodeAll(lines)).toBe(text);
      expect(lines.widest).toBe(Math.max(...expected.map((line) => encoder.encode(line).length)));
    }
  });

  it('decodes only the start of a long line, never half a character', () => {
    const lines = indexUtf8Lines({ bytes: bytesAt('short\n' + 'a😀東é'.repeat(1000) + '\nnext', 1) });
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
});
