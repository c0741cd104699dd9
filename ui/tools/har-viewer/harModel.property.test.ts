// Generated and hostile archives for the HAR reader: it answers every text with a
// result (never a throw), ends within the bound on 200,000 characters, and reads the
// entries of an archive written from generated requests back as they were.
import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { anyHostileText, GENEROUS_BOUND_MS, longHostileTexts, timed } from '../../lib/testing/hostileInput';
import { parseHar } from './harModel';

const entry = fc.record({
  method: fc.constantFrom('GET', 'POST', 'PUT', 'DELETE'),
  url: fc.webUrl(),
  status: fc.integer({ min: 0, max: 599 }),
  mimeType: fc.constantFrom('application/json', 'text/html', 'image/png', 'text/css', ''),
  time: fc.double({ min: 0, max: 1e6, noNaN: true }),
  size: fc.integer({ min: -1, max: 1e9 }),
});

const archiveOf = (entries: fc.Arbitrary<unknown[]>) => entries.map((list) => ({ log: { version: '1.2', entries: list } }));

const harEntry = entry.map((e) => ({
  startedDateTime: '2024-01-01T00:00:00.000Z',
  time: e.time,
  request: { method: e.method, url: e.url, headers: [] },
  response: { status: e.status, content: { size: e.size, mimeType: e.mimeType }, headers: [] },
}));

describe('HAR reader', () => {
  it('answers hostile text and hostile JSON with a result', () => {
    const hostileJson = archiveOf(fc.array(fc.oneof(fc.jsonValue(), fc.record({ request: fc.jsonValue(), response: fc.jsonValue() })), { maxLength: 8 }));
    fc.assert(
      fc.property(fc.oneof(anyHostileText(), fc.jsonValue().map((value) => JSON.stringify(value)), hostileJson.map((value) => JSON.stringify(value))), (text) => {
        const result = parseHar(text);
        expect(typeof result.ok).toBe('boolean');
      }),
      { numRuns: 300 },
    );
  });

  it('ends within the bound on 200,000 characters, deep nesting included', () => {
    const texts = longHostileTexts(['{"log":{"entries":[', '[', '{"a":', '"\\u0000']).filter((_, index) => index % 3 === 0);
    texts.push({ name: 'nested entries', text: `{"log":{"entries":[{"request":${'['.repeat(99_000)}${']'.repeat(99_000)}}]}}` });
    for (const { name, text } of texts) expect(timed(() => parseHar(text)), name).toBeLessThan(GENEROUS_BOUND_MS);
  }, 120_000);

  it('reads back the method, address and status of every written entry', () => {
    fc.assert(
      fc.property(fc.array(harEntry, { maxLength: 20 }), (entries) => {
        const result = parseHar(JSON.stringify({ log: { version: '1.2', entries } }));
        if (!result.ok) throw new Error(result.message);
        expect(result.rows.map((row) => [row.method, row.url, row.status])).toEqual(
          entries.map((e) => [e.request.method, e.request.url, e.response.status]),
        );
      }),
      { numRuns: 200 },
    );
  });
});
