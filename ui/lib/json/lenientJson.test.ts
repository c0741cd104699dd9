import { describe, expect, it } from 'vitest';
import { loadNodeCore } from '../core/nodeTestCore';
import { lenientJson } from './lenientJson';

describe('lenientJson', () => {
  it('answers whether the lenient reader reads the text', async () => {
    const reader = lenientJson(await loadNodeCore());
    expect(reader.reads("{'a': True, 'b': None}")).toBe(true);
    expect(reader.reads('{a: 1, /* five */ b: [1, 2,],}')).toBe(true);
    expect(reader.reads('{"a": 1}\n{"a": 2}')).toBe(true);
    expect(reader.reads("{'a': ")).toBe(false);
    expect(reader.reads('(1, 2')).toBe(false);
  });
});
