// Generated and hostile input for the four conversions: every text gets an output or
// the mode's own message (never a throw), each ends within the bound on 200,000
// characters, and what the writers produce (JSON text, form encoding) reads back.
import fc from 'fast-check';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { anyHostileText, GENEROUS_BOUND_MS, longHostileTexts, timed } from '../../lib/testing/hostileInput';
import { convert, MODES, type Mode } from './conversions';

const MODE_IDS = Object.keys(MODES) as Mode[];

describe('API formatter conversions', () => {
  // A failed conversion is logged; thousands of generated failures are not worth reading.
  beforeEach(() => void vi.spyOn(console, 'error').mockImplementation(() => {}));

  it('answer generated and hostile text with an output or the mode\'s message', () => {
    fc.assert(
      fc.property(fc.constantFrom(...MODE_IDS), fc.oneof(anyHostileText(), fc.json()), (mode, text) => {
        const result = convert(mode, text);
        if (!result.ok) expect([MODES[mode].blank, MODES[mode].invalid]).toContain(result.message);
      }),
      { numRuns: 400 },
    );
  });

  it('end within the bound on 200,000 characters, deep nesting included', () => {
    const texts = longHostileTexts(['[', '{"a":', '%', '%zz&', 'a=b&', '+', '=']).filter((_, index) => index % 2 === 0);
    texts.push({ name: 'deep array', text: '['.repeat(100_000) + ']'.repeat(100_000) });
    for (const mode of MODE_IDS) {
      for (const { name, text } of texts) expect(timed(() => convert(mode, text)), `${mode} on ${name}`).toBeLessThan(GENEROUS_BOUND_MS);
    }
  }, 120_000);

  it('formatted and minified JSON read back as the same value', () => {
    fc.assert(
      fc.property(fc.jsonValue(), (value) => {
        const text = JSON.stringify(value);
        for (const mode of ['format', 'minify'] as const) {
          const result = convert(mode, text);
          if (!result.ok) throw new Error(result.message);
          expect(JSON.parse(result.output)).toEqual(JSON.parse(text));
        }
      }),
      { numRuns: 200 },
    );
  });

  it('form data written by URLSearchParams reads back as the same names and values', () => {
    const text = fc.string({ unit: 'grapheme', maxLength: 12 });
    fc.assert(
      fc.property(fc.uniqueArray(fc.tuple(text, text), { selector: ([name]) => name, minLength: 1, maxLength: 6 }), (pairs) => {
        const encoded = new URLSearchParams(pairs).toString();
        for (const [mode, input] of [['url', encoded], ['query', `?${encoded}`]] as const) {
          const result = convert(mode, input);
          if (!result.ok) throw new Error(result.message);
          expect(Object.entries(JSON.parse(result.output))).toEqual(pairs);
        }
      }),
      { numRuns: 200 },
    );
  });
});
