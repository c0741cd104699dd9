// The status line and notices for what the core read from a pasted command: generated
// and hostile requests (addresses, names and flags as pasted) never make them throw,
// they end within the bound on 200,000-character parts, and the counts they state hold.
import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { anyHostileText, GENEROUS_BOUND_MS, longHostileTexts, timed } from '../../lib/testing/hostileInput';
import type { RequestDescription } from './curlToCodeCore';
import { requestNotices, requestSummary } from './requestSummary';

const text = anyHostileText();
const request = fc.record<RequestDescription>({
  method: fc.oneof(fc.constantFrom('GET', 'POST'), text),
  url: fc.oneof(fc.webUrl(), text),
  headers: fc.array(fc.record({ name: text, value: text }), { maxLength: 5 }),
  body: fc.oneof(
    fc.constant(null),
    fc.record({ kind: fc.constantFrom('json', 'urlencoded', 'raw') as fc.Arbitrary<'json' | 'urlencoded' | 'raw'>, text }),
    fc.record({ kind: fc.constant('multipart' as const), fields: fc.array(fc.record({ name: text }), { maxLength: 4 }) }),
  ),
  auth: fc.option(fc.record({ user: text, password: text })),
  notes: fc.array(text, { maxLength: 3 }),
  ignoredFlags: fc.array(text, { maxLength: 3 }),
  unknownFlags: fc.array(text, { maxLength: 3 }),
  credentials: fc.boolean(),
});

describe('cURL request summary', () => {
  it('states the method and the header count, and lists every note and flag', () => {
    fc.assert(
      fc.property(request, (described) => {
        const summary = requestSummary(described);
        const headers = described.headers.length + (described.auth ? 1 : 0);
        expect(summary.startsWith(`${described.method} `)).toBe(true);
        expect(summary).toContain(` · ${headers} header`);
        const notices = requestNotices(described);
        expect(notices.length).toBe(described.notes.length + (described.ignoredFlags.length > 0 ? 1 : 0) + (described.unknownFlags.length > 0 ? 1 : 0));
      }),
      { numRuns: 300 },
    );
  });

  it('ends within the bound on 200,000-character addresses and flags', () => {
    for (const { name, text: long } of longHostileTexts(['http://', '%', '[', '@', ':']).filter((_, index) => index % 2 === 0)) {
      const described: RequestDescription = {
        method: 'GET', url: `http://${long}`, headers: [], body: null, auth: null, notes: [long], ignoredFlags: [long], unknownFlags: [], credentials: false,
      };
      expect(timed(() => (requestSummary(described), requestNotices(described))), name).toBeLessThan(GENEROUS_BOUND_MS);
    }
  }, 120_000);
});
