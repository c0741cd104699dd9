import { describe, expect, it } from 'vitest';
import { hasDatedClaim, relativeTime, timeClaims } from './timeClaims';

const NOW = 1_700_000_000_000;

describe('relativeTime', () => {
  it.each([
    [0, 'now'],
    [400, 'now'],
    [303_000, 'in 5 min 3 s'],
    [-(3 * 3600 + 20 * 60 + 7) * 1000, '3 h 20 min ago'],
    [(86_400 + 300) * 1000, 'in 1 d'], // stops at the first zero unit: no "0 h", no minutes
    [(2 * 365 * 86_400 + 3 * 86_400 + 3600) * 1000, 'in 2 y 3 d'],
    [-59_600, '1 min ago'],
  ])('%d ms from now reads %j', (distance, text) => {
    expect(relativeTime(NOW + distance, NOW)).toBe(text);
  });
});

describe('timeClaims', () => {
  const seconds = NOW / 1000;
  it.each([
    [{ exp: seconds - 60 }, 'expired', 'Expired 1 min ago'],
    [{ exp: seconds }, 'expired', 'Expired now'],
    [{ exp: seconds + 60, nbf: seconds + 30 }, 'not-yet-valid', 'Not valid yet (valid in 30 s)'],
    [{ exp: seconds + 303 }, 'active', 'Expires in 5 min 3 s'],
    [{ iat: seconds }, 'no-expiry', 'No exp claim'],
    [{ exp: 'soon' }, 'no-expiry', 'No exp claim'],
  ])('%j is %s', (payload, state, summary) => {
    expect(timeClaims(payload, NOW)).toMatchObject({ state, summary });
  });

  it('lists the claims in order with their warnings', () => {
    const { claims, state } = timeClaims({ exp: NOW, nbf: 'x', iat: seconds }, NOW);
    expect(claims.map((row) => [row.label, row.warning])).toEqual([
      ['Issued at (iat)', null],
      ['Not before (nbf)', 'Not a number'],
      ['Expires at (exp)', 'This looks like milliseconds. JWT times are in seconds.'],
    ]);
    expect(claims[1].date).toBeNull();
    expect(claims[2].relative).toMatch(/^in \d+ y/);
    expect(state).toBe('active');
  });
});

describe('hasDatedClaim', () => {
  // Only a claim that reads as a date makes the shown validity change with the time.
  it.each([
    [{ exp: 1_700_000_000 }, true],
    [{ iat: 0 }, true],
    [{ exp: 'soon', nbf: null }, false],
    [{ exp: 1e300 }, false],
    [{ sub: 'x' }, false],
    [[{ exp: 1 }], false],
    [null, false],
  ])('%j: %s', (payload, dated) => {
    expect(hasDatedClaim(payload)).toBe(dated);
  });
});
