import { describe, expect, it } from 'vitest';
import { highlightJsonLine } from './highlightJson';
import { characterRange } from './ReadErrorAlert';
import { largeNumbersSentence, outputSizeText, readStatus, statsText } from './statusTexts';

describe('highlightJsonLine', () => {
  const kinds = (line: string) => highlightJsonLine(line).map((token) => [token.kind, token.text]);
  it('tells keys, strings, literals and numbers apart', () => {
    expect(kinds('  "a \\"q\\"": "x: y",')).toEqual([
      ['plain', '  '],
      ['key', '"a \\"q\\""'],
      ['plain', ': '],
      ['string', '"x: y"'],
      ['plain', ','],
    ]);
    expect(kinds('[true, null, -1.5e+3, 12345678901234567890, "false"]')).toEqual([
      ['plain', '['],
      ['literal', 'true'],
      ['plain', ', '],
      ['literal', 'null'],
      ['plain', ', '],
      ['number', '-1.5e+3'],
      ['plain', ', '],
      ['number', '12345678901234567890'],
      ['plain', ', '],
      ['string', '"false"'],
      ['plain', ']'],
    ]);
  });

  it('gives back the line unchanged when joined', () => {
    for (const line of ['}', '', '    "k" : {', '"\\\\"', '  "é😀": [1, 2]']) {
      expect(highlightJsonLine(line).map((token) => token.text).join('')).toBe(line);
    }
  });
});

describe('status and notice texts', () => {
  it('writes the large-number sentence for one and for many', () => {
    expect(largeNumbersSentence(0)).toBeNull();
    expect(largeNumbersSentence(1)).toBe(
      '1 number is larger than 2^53. The output keeps them exact, but JavaScript and many JSON tools round them.',
    );
    expect(largeNumbersSentence(1234)).toMatch(/^1,234 numbers are larger than 2\^53\. /);
  });

  it('names the read state, the value and the output size', () => {
    expect([readStatus('blank'), readStatus('failed'), readStatus('read'), readStatus('read', 'Repaired: …')]).toEqual([
      'Ready',
      'Check input',
      'Valid JSON',
      'Converted to JSON',
    ]);
    expect(statsText({ type: 'array', keys: 0, depth: 0 })).toBe('array · 0 keys · depth 0');
    expect(statsText({ type: 'object', keys: 1, depth: 1 })).toBe('object · 1 key · depth 1');
    expect(outputSizeText(1, 12345)).toBe('1 line · 12,345 bytes');
  });
});

describe('characterRange', () => {
  it('selects one character, both halves of a pair, or nothing at the end', () => {
    expect(characterRange('abc', 1)).toEqual([1, 2]);
    expect(characterRange('a😀b', 1)).toEqual([1, 3]);
    expect(characterRange('abc', 3)).toEqual([3, 3]);
  });
});
