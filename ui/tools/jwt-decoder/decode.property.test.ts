// Generated and hostile tokens for the JWT reader: it answers every text with a result
// (never a throw), ends within the bound on 200,000 characters, and a token written from
// a header and a payload decodes to the same two values.
import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { anyHostileText, GENEROUS_BOUND_MS, longHostileTexts, timed } from '../../lib/testing/hostileInput';
import { decodeToken } from './decode';

const base64Url = (text: string) => Buffer.from(text, 'utf8').toString('base64url');
const object = fc.dictionary(fc.string({ unit: 'grapheme', maxLength: 8 }), fc.jsonValue({ maxDepth: 3 }), { maxKeys: 6 });

describe('JWT reader', () => {
  it('answers generated and hostile text with a result', () => {
    const parts = fc.array(fc.oneof(anyHostileText(), object.map((value) => base64Url(JSON.stringify(value)))), { minLength: 1, maxLength: 4 });
    fc.assert(
      fc.property(fc.oneof(anyHostileText(), parts.map((list) => list.join('.'))), (text) => {
        const result = decodeToken(text, 0);
        if (!result.ok) expect(result.error).toMatch(/^(?:Please enter|Invalid JWT)/);
      }),
      { numRuns: 300 },
    );
  });

  it('ends within the bound on 200,000 characters', () => {
    const texts = longHostileTexts(['eyJ', '.', 'Bearer ', '{', '}', 'e30.']).filter((_, index) => index % 2 === 0);
    texts.push({ name: 'deep payload', text: `e30.${base64Url('['.repeat(100_000) + ']'.repeat(100_000))}.x` });
    texts.push({ name: 'cut deep payload', text: `e30.${base64Url('{"a":'.repeat(30_000))}.x` });
    for (const { name, text } of texts) expect(timed(() => decodeToken(text, 0)), name).toBeLessThan(GENEROUS_BOUND_MS);
  }, 120_000);

  it('a token written from a header and a payload decodes to the same values', () => {
    fc.assert(
      fc.property(object, object, fc.stringMatching(/^[\w-]{0,20}$/), (header, payload, signature) => {
        const result = decodeToken(`${base64Url(JSON.stringify(header))}.${base64Url(JSON.stringify(payload))}.${signature}`, 0);
        if (!result.ok) throw new Error(result.error);
        // As JSON carries them: -0 is written as 0.
        const asJson = (value: unknown) => JSON.parse(JSON.stringify(value));
        expect([result.header, result.payload, result.signature]).toEqual([asJson(header), asJson(payload), signature]);
      }),
      { numRuns: 200 },
    );
  });
});
