import { describe, expect, it } from 'vitest';
import { contextUse } from './contextUse';
import { cost, formatDollars, type PriceRow } from './cost';
import { estimate, tokensForBasis } from './estimates';
import { textStatistics } from './textStatistics';

describe('textStatistics', () => {
  it.each([
    ['', { characters: 0, words: 0, lines: 0, bytes: 0, cjk: 0, otherNonAscii: 0 }],
    ['hello world', { characters: 11, words: 2, lines: 1, bytes: 11, cjk: 0, otherNonAscii: 0 }],
    ['a\r\nb\rc\nd', { characters: 8, words: 4, lines: 4, bytes: 8 }],
    ['\n', { lines: 2, words: 0 }],
    ['😀 é', { characters: 3, words: 2, bytes: 7, otherNonAscii: 2 }],
    ['日本語 한국 𠀀', { characters: 8, cjk: 6, otherNonAscii: 0, bytes: 3 * 5 + 4 + 2 }],
    ['x\u00a0y\u3000z\u0085w\ufeffv', { words: 5 }],
    ['\ud800x', { characters: 2, bytes: 4, otherNonAscii: 1 }],
  ])('counts %j', (text, expected) => {
    expect(textStatistics(text)).toMatchObject(expected);
  });
});

describe('estimate', () => {
  const none = textStatistics('');

  it.each([
    ['claude', { value: 1200, low: 1000, high: 1350 }],
    ['gemini', { value: 1000, low: 900, high: 1150 }],
    ['llama', { value: 1100, low: 1000, high: 1250 }],
  ] as const)('scales a count of 1000 for %s', (model, expected) => {
    expect(estimate(model, 1000, none)).toEqual(expected);
  });

  it('computes bounds in exact hundredths', () => {
    // 180 × 1.35 is 243.00000000000003 in floating point, which rounds up to 244.
    expect(estimate('claude', 180, none).high).toBe(243);
    expect(estimate('llama', 5, none).value).toBe(6);
  });

  it.each([
    ['', { value: 0, low: 0, high: 0 }],
    ['abcde', { value: 2, low: 1, high: 3 }],
    ['日本語日本語日本語日', { value: 10, low: 7, high: 15 }],
    ['é', { value: 1, low: 0, high: 2 }],
    ['ab éé', { value: 2, low: 1, high: 3 }],
  ])('gives the rule of thumb for %j', (text, expected) => {
    expect(estimate('rule', 999, textStatistics(text))).toEqual(expected);
  });

  it('takes the exact count for the OpenAI basis and the estimate otherwise', () => {
    const statistics = textStatistics('abcdefgh');
    expect(tokensForBasis('openai', 7, statistics)).toBe(7);
    expect(tokensForBasis('claude', 7, statistics)).toBe(8);
    expect(tokensForBasis('rule', 7, statistics)).toBe(2);
  });
});

describe('cost and formatDollars', () => {
  it('prices input and output tokens per million', () => {
    const row: PriceRow = { id: 'x', name: 'm', input: 2.5, output: 10, basis: 'openai' };
    const { input, output, total } = cost(row, 1000, 500);
    expect([formatDollars(input), formatDollars(output), formatDollars(total)]).toEqual(['$0.0025', '$0.0050', '$0.0075']);
  });

  it.each([
    [Number.NaN, '$0.00'],
    [Infinity, '$0.00'],
    [0, '$0.00'],
    [-3, '$0.00'],
    [1, '$1.00'],
    [1234.5, '$1,234.50'],
    [1234567.891, '$1,234,567.89'],
    [0.0000009, '< $0.000001'],
    [0.000001, '$0.0000010'],
    [0.0042, '$0.0042'],
    [0.25, '$0.25'],
    [0.1, '$0.10'],
    [0.996, '$1.00'],
    [0.01234, '$0.012'],
  ])('writes %d as %s', (amount, text) => {
    expect(formatDollars(amount)).toBe(text);
  });
});

describe('contextUse', () => {
  it.each([
    [9000, 8192, { percent: (9000 / 8192) * 100, remaining: -808, over: true }],
    [100, 128000, { percent: 0.078125, remaining: 127900, over: false }],
    [8192, 8192, { percent: 100, remaining: 0, over: false }],
    [5, 0, { percent: 0, remaining: -5, over: true }],
  ])('%d of %d', (used, window, expected) => {
    expect(contextUse(used, window)).toEqual(expected);
  });
});
