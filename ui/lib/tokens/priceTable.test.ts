// @vitest-environment jsdom
import { afterEach, describe, expect, it } from 'vitest';
import type { PriceRow } from './cost';
import { PRICE_TABLE_KEY, loadPriceTable, parsePriceTable, priceTableText, savePriceTable } from './priceTable';

const model = { name: 'my-model', input: 2.5, output: 10 };

function messageOf(text: string): string | null {
  const read = parsePriceTable(text);
  return read.ok ? null : read.message;
}

describe('parsePriceTable', () => {
  it('reads a models member or a bare array, defaulting the basis', () => {
    for (const text of [JSON.stringify({ models: [model] }), JSON.stringify([{ ...model, name: '  my-model ' }])]) {
      const read = parsePriceTable(text);
      expect(read.ok && read.rows.map(({ id: _id, ...row }) => row)).toEqual([{ ...model, basis: 'openai' }]);
    }
    const read = parsePriceTable(JSON.stringify([model, { ...model, basis: 'rule' }]));
    expect(read.ok && read.rows[1].basis).toBe('rule');
    expect(read.ok && read.rows[0].id !== read.rows[1].id).toBe(true);
  });

  it.each([
    ['{', 'The text is not valid JSON.'],
    ['{"rows": []}', 'Expected a "models" array.'],
    ['"models"', 'Expected a "models" array.'],
    ['null', 'Expected a "models" array.'],
    [JSON.stringify(Array(201).fill(model)), 'The table can hold up to 200 models.'],
    [JSON.stringify([model, 3]), 'Model 2 is not an object.'],
    [JSON.stringify([model, []]), 'Model 2 is not an object.'],
    [JSON.stringify([{ ...model, name: '   ' }]), 'Model 1 needs a name.'],
    [JSON.stringify([{ ...model, name: 7 }]), 'Model 1 needs a name.'],
    [JSON.stringify([{ ...model, name: 'x'.repeat(101) }]), 'Model 1 has a name longer than 100 characters.'],
    [JSON.stringify([{ ...model, input: -1 }]), 'Model 1 needs an input price of 0 or more.'],
    [JSON.stringify([{ ...model, input: '2' }]), 'Model 1 needs an input price of 0 or more.'],
    [JSON.stringify([{ ...model, output: 1000001 }]), 'Model 1 needs an output price of 0 or more.'],
    [
      JSON.stringify([model, model, { ...model, basis: 'gpt' }]),
      'Model 3 has an unknown basis. Use one of: openai, claude, gemini, llama, rule.',
    ],
  ])('refuses %s', (text, message) => {
    expect(messageOf(text)).toBe(message);
  });

  it('takes 200 models, a 100-character name and the price bounds', () => {
    expect(messageOf(JSON.stringify(Array(200).fill(model)))).toBeNull();
    expect(messageOf(JSON.stringify([{ name: 'x'.repeat(100), input: 0, output: 1000000 }]))).toBeNull();
  });
});

describe('stored price table', () => {
  afterEach(() => localStorage.clear());
  const rows: PriceRow[] = [{ id: 'a', name: 'fast', input: 0.15, output: 0.6, basis: 'claude' }];

  it('writes version 1 with two-space indentation and reads it back', () => {
    savePriceTable(rows);
    const text = localStorage.getItem(PRICE_TABLE_KEY);
    expect(text).toBe(priceTableText(rows));
    expect(text).toBe(
      '{\n  "version": 1,\n  "unit": "USD per 1M tokens",\n  "models": [\n    {\n      "name": "fast",\n' +
        '      "input": 0.15,\n      "output": 0.6,\n      "basis": "claude"\n    }\n  ]\n}',
    );
    expect(loadPriceTable().map(({ id: _id, ...row }) => row)).toEqual([{ name: 'fast', input: 0.15, output: 0.6, basis: 'claude' }]);
  });

  it('gives an empty table for a missing or invalid one', () => {
    expect(loadPriceTable()).toEqual([]);
    localStorage.setItem(PRICE_TABLE_KEY, '[{"name": ""}]');
    expect(loadPriceTable()).toEqual([]);
  });
});
