import { beforeAll, describe, expect, it } from 'vitest';
import { parseOffsetTerms } from './offsets';
import { PARSE_ERROR, RANGE_ERROR, parseTimestampInput } from './parseTimestamp';

// Local dates depend on the zone: one with daylight saving and an hour east of UTC in January.
beforeAll(() => {
  process.env.TZ = 'Europe/Berlin';
});

const NOW = Date.UTC(2024, 0, 15, 12, 0, 0);
const read = (text: string) => parseTimestampInput(text, NOW);

describe('Unix numbers', () => {
  it.each([
    ['1705320000', 1705320000000, 'seconds'],
    ['1705320000000', 1705320000000, 'milliseconds'],
    ['1705320000000000', 1705320000000, 'microseconds'],
    ['1705320000000000000', 1705320000000, 'nanoseconds'],
    // Digit-count boundaries: 11/12, 14/15, 17/18.
    ['99999999999', 99999999999000, 'seconds'],
    ['100000000000', 100000000000, 'milliseconds'],
    ['99999999999999', 99999999999999, 'milliseconds'],
    ['100000000000000', 100000000000, 'microseconds'],
    ['99999999999999999', 99999999999999, 'microseconds'],
    ['100000000000000000', 100000000000, 'nanoseconds'],
    ['99999999999999999999', 99999999999999, 'nanoseconds'],
    ['9000000000000', 9000000000000, 'milliseconds'],
    // Suffixes, any case, with or without a space.
    ['86400000 ms', 86400000, 'milliseconds'],
    ['86400000MS', 86400000, 'milliseconds'],
    ['5 s', 5000, 'seconds'],
    ['5000000us', 5000, 'microseconds'],
    ['5000000 µs', 5000, 'microseconds'],
    ['5000000000 NS', 5000, 'nanoseconds'],
    // Fractions and halves (toward +infinity), negatives truncated toward zero.
    ['1.5', 1500, 'seconds'],
    ['1.0005', 1001, 'seconds'],
    ['-1.0005', -1000, 'seconds'],
    ['-1', -1000, 'seconds'],
    ['100000000000.5', 100000000001, 'milliseconds'],
    ['-100000000000.5', -100000000000, 'milliseconds'],
    ['-1999 us', -1, 'microseconds'],
    ['-999 us', 0, 'microseconds'],
    ['1999.9 us', 1, 'microseconds'],
  ])('%s', (text, ms, source) => {
    expect(read(text)).toEqual({ ok: true, ms, source, offsetMs: 0 });
  });

  it('checks the range after the offsets, at the edge', () => {
    expect(read('8640000000000000 ms')).toMatchObject({ ok: true, ms: 8.64e15 });
    expect(read('8640000000000001 ms')).toEqual({ ok: false, error: RANGE_ERROR });
    expect(read('8640000000000000 ms + 1ms')).toEqual({ ok: false, error: RANGE_ERROR });
    expect(read('8640000000000001 ms - 1ms')).toMatchObject({ ok: true, ms: 8.64e15 });
    expect(read('-8640000000001 s')).toEqual({ ok: false, error: RANGE_ERROR });
    expect(read('999999999999999999999999999999 s')).toEqual({ ok: false, error: RANGE_ERROR });
  });
});

describe('now and offsets', () => {
  it.each([
    ['', NOW, 0],
    ['now', NOW, 0],
    ['NOW - 1d', NOW - 86400000, -86400000],
    ['now + 3600', NOW + 3600000, 3600000],
    ['now-1h30m', NOW - 5400000, -5400000],
    ['now + 1h - 30m', NOW + 1800000, 1800000],
    ['1705320000 + 1h30m', 1705320000000 + 5400000, 5400000],
    ['1705320000 + 1.5 M', 1705320000000 + 90000, 90000],
    ['1705320000 - 1w + 0.0005', 1705320000000 - 604800000 + 1, -604799999],
  ])('%s', (text, ms, offsetMs) => {
    expect(read(text)).toMatchObject({ ok: true, ms, offsetMs });
  });

  it.each(['now 1d', 'now + 1 2', 'now + 1d x', 'nowhere', 'now +', '1705320000 1h', '1705320000 +'])(
    '%s is an error',
    (text) => {
      expect(read(text)).toEqual({ ok: false, error: PARSE_ERROR });
    },
  );

  it('carries a sign only over terms after a unit', () => {
    expect(parseOffsetTerms('')).toBe(0);
    expect(parseOffsetTerms('- 1h 30m')).toBe(-5400000);
    expect(parseOffsetTerms('+1d -2h 3m')).toBe(86400000 - 7200000 - 180000);
    expect(parseOffsetTerms('+ 1 2')).toBeNull();
    expect(parseOffsetTerms('1d')).toBeNull();
    expect(parseOffsetTerms('+ 1 month')).toBeNull();
    expect(parseOffsetTerms('- 0.0005')).toBe(0);
    expect(Object.is(parseOffsetTerms('- 0.0005'), -0)).toBe(false);
  });
});

describe('date texts', () => {
  it.each([
    ['2024-01-15', Date.UTC(2024, 0, 15), 'utc'],
    ['2024-01-15 12:00:00', Date.UTC(2024, 0, 15, 11), 'local'],
    ['2024-01-15T12:00', Date.UTC(2024, 0, 15, 11), 'local'],
    ['2024-01-15 12:00:00 UTC', Date.UTC(2024, 0, 15, 12), 'explicit'],
    ['2024-01-15T12:00:00 gmt', Date.UTC(2024, 0, 15, 12), 'explicit'],
    ['2024-01-15T12:00:00+0530', Date.UTC(2024, 0, 15, 6, 30), 'explicit'],
    ['2024-01-15T12:00:00 -05:00', Date.UTC(2024, 0, 15, 17), 'explicit'],
    ['2024-01-15T12:00:00.250Z', Date.UTC(2024, 0, 15, 12, 0, 0, 250), 'explicit'],
    ['Mon, 15 Jan 2024 12:00:00 GMT', Date.UTC(2024, 0, 15, 12), 'explicit'],
  ])('%s', (text, ms, zone) => {
    expect(read(text)).toEqual({ ok: true, ms, source: 'date', zone, offsetMs: 0 });
  });

  it('reads offsets after a date only with units', () => {
    expect(read('2024-01-15T12:00:00Z + 1d')).toEqual({
      ok: true,
      ms: Date.UTC(2024, 0, 16, 12),
      source: 'date',
      zone: 'explicit',
      offsetMs: 86400000,
    });
    expect(read('2024-01-15 - 1h30m + 2w')).toMatchObject({ ms: Date.UTC(2024, 0, 15) - 5400000 + 1209600000, zone: 'utc' });
    // Only the groups at the end are offsets: the zone's own "-05:00" stays with the date.
    expect(read('2024-01-15T12:00:00 -05:00 + 1d - 1h')).toMatchObject({ ms: Date.UTC(2024, 0, 16, 16), offsetMs: 82800000 });
    expect(read('2024-01-15 + 1d 5')).toEqual({ ok: false, error: PARSE_ERROR });
    expect(read('2024-01-15 + 3600')).toEqual({ ok: false, error: PARSE_ERROR });
    expect(read('not a date + 1d')).toEqual({ ok: false, error: PARSE_ERROR });
  });
});
