import { beforeAll, describe, expect, it } from 'vitest';
import type { Core } from '../../lib/core/loadCore';
import { loadNodeCore } from '../../lib/core/nodeTestCore';
import { cronCore } from './cronCore';
import { nextRuns, timeUntil, wallTimeToInstant } from './runs';

// The same daylight-saving rows as the command line's zoneinfo clock
// (core/tools/cron-calculator/tests/walk_test.cpp), here on the engine's zone data.
const DST_TABLE = [
  {
    zone: 'Europe/Berlin',
    expression: '30 2 * * *',
    from: '2024-03-30T12:00:00Z',
    runs: ['2024-04-01T00:30:00Z', '2024-04-02T00:30:00Z'],
  },
  {
    zone: 'Europe/Berlin',
    expression: '30 2 * * *',
    from: '2024-10-26T12:00:00Z',
    runs: ['2024-10-27T01:30:00Z', '2024-10-28T01:30:00Z'],
  },
  {
    zone: 'America/New_York',
    expression: '0 * * * *',
    from: '2024-03-10T05:30:00Z',
    runs: ['2024-03-10T06:00:00Z', '2024-03-10T07:00:00Z'],
  },
  {
    zone: 'Australia/Lord_Howe',
    expression: '0,30 2 * * *',
    from: '2024-10-05T12:00:00Z',
    runs: ['2024-10-05T15:30:00Z', '2024-10-06T15:00:00Z'],
  },
];

let core: Core;
beforeAll(async () => {
  core = await loadNodeCore();
});

describe('next runs on the engine zone clock', () => {
  it.each(DST_TABLE)('$expression in $zone from $from', ({ zone, expression, from, runs }) => {
    const found = nextRuns(cronCore(core), { expression, aws: false, zone, now: Date.parse(from), count: runs.length });
    expect(found.map((ms) => new Date(ms).toISOString().replace('.000', ''))).toEqual(runs);
  });

  it('finds no time for a skipped wall time and one for a repeated one', () => {
    const wall = { year: 2024, month: 3, day: 31, hour: 2, minute: 30, second: 0 };
    expect(wallTimeToInstant(wall, 'Europe/Berlin')).toBeNull();
    expect(wallTimeToInstant({ ...wall, month: 10, day: 27 }, 'Europe/Berlin')).toBe(Date.parse('2024-10-27T01:30:00Z'));
  });

  it('stops when the walk ends', () => {
    expect(nextRuns(cronCore(core), { expression: '0 0 30 2 *', aws: false, zone: 'UTC', now: 0 })).toEqual([]);
  });
});

describe('time until a run', () => {
  it.each([
    [0.4, 'in 0 s'],
    [59, 'in 59 s'],
    [60, 'in 1 min'],
    [3600, 'in 1 h'],
    [3660 + 59, 'in 1 h 1 min'],
    [86_400, 'in 1 day'],
    [3 * 86_400 + 5, 'in 3 days'],
    [1234 * 86_400, 'in 1,234 days'],
    [-5, 'in 0 s'],
  ])('%s s reads %s', (seconds, text) => {
    expect(timeUntil(seconds * 1000, 0)).toBe(text);
  });
});
