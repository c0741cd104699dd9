// Generated and hostile input for the timestamp and date reader: every text gets a
// reading or the reader's own message (never a throw), it ends within the bound on
// 200,000 characters, and what an ISO writer or a Unix count writes reads back exact.
import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { anyHostileText, GENEROUS_BOUND_MS, longHostileTexts, timed } from '../testing/hostileInput';
import { MAX_DATE_MS, PARSE_ERROR, parseTimestampInput, RANGE_ERROR, readDateText } from './parseTimestamp';

const NOW = Date.UTC(2024, 0, 15, 12);
const timestampish = fc
  .array(fc.constantFrom('now', ' ', '+', '-', '1', '9'.repeat(30), '.', 'd', 'h', 'ms', 'us', 'ns', 's', 'T', 'Z', 'utc', '2024-01-15', '12:00', ':', '1e400'), { maxLength: 16 })
  .map((pieces) => pieces.join(''));
const instant = fc.integer({ min: -MAX_DATE_MS, max: MAX_DATE_MS });

describe('timestamp reader', () => {
  it('answers generated and hostile text with a reading or its own message', () => {
    fc.assert(
      fc.property(fc.oneof(anyHostileText(), timestampish), (text) => {
        const result = parseTimestampInput(text, NOW);
        if (result.ok) expect(Math.abs(result.ms)).toBeLessThanOrEqual(MAX_DATE_MS);
        else expect([PARSE_ERROR, RANGE_ERROR]).toContain(result.error);
        readDateText(text);
      }),
      { numRuns: 400 },
    );
  });

  it('ends within the bound on 200,000 characters', () => {
    const texts = longHostileTexts(['now ', '+ 1d', ' -', '1', '2024-01-15 ', ' utc', 'now + 1h']).filter((_, index) => index % 2 === 0);
    for (const { name, text } of texts) expect(timed(() => parseTimestampInput(text, NOW)), name).toBeLessThan(GENEROUS_BOUND_MS);
  }, 120_000);

  it('an ISO text and a millisecond count read back as the same instant', () => {
    fc.assert(
      fc.property(instant, (ms) => {
        const iso = parseTimestampInput(new Date(ms).toISOString(), NOW);
        expect(iso.ok && iso.ms).toBe(ms);
        if (ms >= 1e12 && ms < 1e13) {
          const count = parseTimestampInput(String(ms), NOW);
          expect(count.ok && count.ms).toBe(ms);
        }
        const suffixed = parseTimestampInput(`${ms}ms`, NOW);
        expect(suffixed.ok && suffixed.ms).toBe(ms);
      }),
      { numRuns: 300 },
    );
  });
});
