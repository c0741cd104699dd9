// Generated and hostile YAML for the reader wrapper: every text gets a result (never a
// throw), it ends within the bound on 200,000 characters, and data written as YAML (by
// the library's writer) or as JSON (by yamlValueToJson) reads back as the same data.
import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { stringify } from 'yaml';
import { anyHostileText, GENEROUS_BOUND_MS, longHostileTexts, timed } from '../testing/hostileInput';
import { readYaml } from './readYaml';
import { yamlValueToJson } from './yamlJson';

describe('YAML reader', () => {
  it('answers generated and hostile text with a value or a message', () => {
    const yamlish = fc.array(fc.constantFrom('a: ', '- ', '&x ', '*x', '[', ']', '{', '}', '"', "'", '\n', '  ', '? ', '!!str ', '|\n', '#', '---\n', '1e400'), { maxLength: 40 });
    fc.assert(
      fc.property(fc.oneof(anyHostileText(), yamlish.map((pieces) => pieces.join(''))), (text) => {
        const result = readYaml(text);
        if (!result.ok) expect(result.message).toMatch(/^(?:Invalid YAML\. |The YAML uses more than 1000 aliases)/);
      }),
      { numRuns: 300 },
    );
  });

  it('ends within the bound on 200,000 characters, alias bombs and deep nesting included', () => {
    const texts = longHostileTexts(['- ', '[', '{a: ', '&a ', '*a ', '"', '? ', '  ']).filter((_, index) => index % 6 === 0);
    texts.push({ name: 'anchors on one node', text: '&a '.repeat(66_000) });
    texts.push({ name: 'collections as keys, nested', text: '{'.repeat(733) + '}'.repeat(733) });
    const bomb = ['a: &a [x, x, x, x, x, x, x, x, x]', ...Array.from({ length: 9 }, (_, i) => `${'b'.repeat(i + 1)}: &${'a'.repeat(i + 2)} [${`*${'a'.repeat(i + 1)}, `.repeat(9)}]`)];
    texts.push({ name: 'alias bomb', text: bomb.join('\n') });
    for (const { name, text } of texts) expect(timed(() => readYaml(text)), name).toBeLessThan(GENEROUS_BOUND_MS);
  }, 120_000);

  it('data written as YAML reads back as the same data', () => {
    fc.assert(
      fc.property(fc.jsonValue(), (value) => {
        const result = readYaml(stringify(value));
        if (!result.ok) throw new Error(result.message);
        expect(result.value).toEqual(value);
      }),
      { numRuns: 200 },
    );
  });

  it('data read from YAML and written as JSON parses to the same data', () => {
    fc.assert(
      fc.property(fc.jsonValue(), (value) => {
        expect(JSON.parse(yamlValueToJson(value))).toEqual(JSON.parse(JSON.stringify(value)));
      }),
      { numRuns: 200 },
    );
  });
});
