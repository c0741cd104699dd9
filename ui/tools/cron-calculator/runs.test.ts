import { beforeAll, describe, expect, it } from 'vitest';
import type { Core } from '../../lib/core/loadCore';
import { loadNodeCore } from '../../lib/core/nodeTestCore';
import table from '../../../core/tools/cron-calculator/tests/daylight_saving.twin.json';
import { cronCore } from './cronCore';
import { nextRuns, timeUntil, wallTimeToInstant } from './runs';

// The command line's zoneinfo clock runs the same rows (core/tools/cron-calculator/tests/walk_test.cpp).
const wallOf = (text: string) => ({
  year: Number(text.slice(0, 4)),
  month: Number(text.slice(5, 7)),
  day: Number(text.slice(8, 10)),
  hour: Number(text.slice(11, 13)),
  minute: Number(text.slice(14, 16)),
  second: Number(text.slice(17, 19)),
});

let core: Core;
beforeAll(async () => {
  core = await loadNodeCore();
});

describe('next runs on the engine zone clock', () => {
  it.each(table.runs)('$expression in $zone from $from', ({ zone, expression, from, runs }) => {
    const found = nextRuns(cronCore(core), { expression, aws: false, zone, now: Date.parse(from), count: runs.length });
    expect(found).toEqual(runs.map((run) => Date.parse(run)));
  });

  it.each(table.wallTimes)('maps $wall in $zone to $instant', ({ zone, wall, instant }) => {
    expect(wallTimeToInstant(wallOf(wall), zone)).toBe(instant === null ? null : Date.parse(instant));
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
