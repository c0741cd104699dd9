import { describe, expect, it } from 'vitest';
import {
  INITIAL_STOPWATCH,
  buttonsFor,
  formatElapsed,
  lap,
  lapRows,
  lapsCsv,
  pause,
  start,
  totalAt,
  type StopwatchState,
} from './stopwatchState';

// A fake clock: each step is an action at a system time.
function run(steps: [(state: StopwatchState, now: number) => StopwatchState, number][]): StopwatchState {
  return steps.reduce((state, [action, now]) => action(state, now), INITIAL_STOPWATCH);
}

describe('the stopwatch', () => {
  it('adds up running periods, ignores repeated starts and keeps laps', () => {
    const state = run([
      [start, 1000],
      [start, 1500],
      [lap, 6000],
      [pause, 9000],
      [lap, 9500],
      [start, 20_000],
      [lap, 24_000],
    ]);
    expect(state.laps).toEqual([5000, 12_000]);
    expect(totalAt(state, 25_000)).toBe(13_000);
    expect(lapsCsv(state.laps)).toBe('Lap,Split,Total\n1,00:00:05.00,00:00:05.00\n2,00:00:07.00,00:00:12.00');
  });

  it('never counts a clock set back while running as negative time', () => {
    const state = run([
      [start, 10_000],
      [pause, 12_000],
      [start, 50_000],
    ]);
    expect(totalAt(state, 40_000)).toBe(2000);
    expect(totalAt(pause(state, 40_000), 99_000)).toBe(2000);
    expect(lap(state, 40_000).laps).toEqual([2000]);
  });

  it.each([
    ['new', [], 0, { main: 'Start', lapEnabled: false, resetEnabled: false }],
    ['running', [[start, 0]], 1500, { main: 'Pause', lapEnabled: true, resetEnabled: true }],
    // Started and paused at once: stopped at zero, so it reads as new.
    [
      'paused at zero',
      [
        [start, 0],
        [pause, 0],
      ],
      10,
      { main: 'Start', lapEnabled: false, resetEnabled: false },
    ],
    [
      'paused',
      [
        [start, 0],
        [pause, 1500],
      ],
      9000,
      { main: 'Resume', lapEnabled: false, resetEnabled: true },
    ],
  ] as const)('offers the right buttons when %s', (_, steps, now, buttons) => {
    expect(buttonsFor(run(steps as never), now)).toEqual(buttons);
  });

  it('splits from raw totals, not from rounded texts', () => {
    // 5 ms and 14 ms: as texts 00.00 and 00.01, but the second split is 9 ms, 00.00.
    expect(lapRows([5, 14]).map((row) => row.split)).toEqual(['00:00:00.00', '00:00:00.00']);
    expect(lapRows([1005, 2004]).map((row) => row.split)).toEqual(['00:00:01.00', '00:00:00.99']);
  });

  it.each([
    [0, '00:00:00.00'],
    [1509, '00:00:01.50'],
    [5_400_000, '01:30:00.00'],
    [360_000_000, '100:00:00.00'],
    [86_399_999, '23:59:59.99'],
  ])('writes %d ms as %s', (ms, text) => {
    expect(formatElapsed(ms)).toBe(text);
  });
});
