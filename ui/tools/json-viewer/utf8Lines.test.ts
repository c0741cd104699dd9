import { beforeAll, describe, expect, it } from 'vitest';
import type { Core } from '../../lib/core/loadCore';
import { loadNodeCore } from '../../lib/core/nodeTestCore';
import { jsonCore } from './jsonCore';
import type { OutputMode } from './options';
import { decodeAll, decodeLine, indexedLines, lineCount } from './utf8Lines';

const encoder = new TextEncoder();
let core: Core;
beforeAll(async () => {
  core = await loadNodeCore();
});

// The real core's output of a document, with its line index, as the view gets it.
function rendered(document: string, mode: OutputMode = 'format') {
  const json = jsonCore(core);
  const read = json.read(document);
  if (!read.ok) throw new Error(read.error.message);
  const output = json.render(read.doc, mode, '  ', '');
  json.release(read.doc);
  if (!output.ok) throw new Error(output.message);
  return output.held;
}

describe('the lines of an output as the core hands it over', () => {
  const documents: [string, unknown][] = [
    ['a scalar, one line', 1],
    ['an empty object', {}],
    ['nested containers', { a: [1, { b: [] }], c: 'x' }],
    ['more lines than the index first holds', Array.from({ length: 5000 }, (_, i) => i)],
    ['characters of two, three and four bytes', ['é', '東京', '😀', 'zürich 😀 東京', 'x'.repeat(37), 'ä'.repeat(9)]],
    ['many lines of mixed width', Array.from({ length: 3000 }, (_, i) => ({ [`line ${i}`]: 'ü'.repeat(i % 7) }))],
  ];

  // Strings of every length modulo four, so the padding before the index varies.
  it.each(documents)('splits %s as the text splits at line feeds', (_, value) => {
    for (const padding of ['', 'x', 'xy', 'xyz']) {
      const text = JSON.stringify([padding, value], null, 2);
      const held = rendered(text);
      const lines = indexedLines(held);
      const expected = text.split('\n');
      expect(lineCount(lines)).toBe(expected.length);
      expect(expected.map((_, i) => decodeLine(lines, i))).toEqual(expected.map((line) => ({ text: line, cut: false })));
      expect(decodeAll(lines)).toBe(text);
      expect(lines.widest).toBe(Math.max(...expected.map((line) => encoder.encode(line).length)));
      held.release();
    }
  });

  it('decodes only the start of a long line, never half a character', () => {
    const long = 'a😀東é'.repeat(1000);
    const held = rendered(JSON.stringify([long]), 'minify');
    const lines = indexedLines(held);
    const shown = `["${long}"]`;
    for (const limit of [1, 2, 3, 4, 5, 6, 7, 100, 101]) {
      const { text, cut } = decodeLine(lines, 0, limit);
      expect(cut).toBe(true);
      expect(shown.startsWith(text)).toBe(true);
      expect(text.length).toBeLessThanOrEqual(limit);
      expect(text.length).toBeGreaterThanOrEqual(limit - 1); // one short only where a pair would split
      expect(text).not.toContain('\uFFFD');
    }
    expect(decodeLine(lines, 0, shown.length)).toEqual({ text: shown, cut: false });
    held.release();
  });

  it('refuses bytes whose trailer does not describe them', () => {
    const held = rendered('{"a": 1}');
    expect(() => indexedLines({ bytes: held.bytes.subarray(4) })).toThrow('Failed to read the line index of an output');
    held.release();
  });
});
