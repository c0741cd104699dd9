// The stopwatch as values: every action takes the system time once, from the click.

export interface StopwatchState {
  /** Milliseconds of the finished running periods. */
  elapsed: number;
  /** System time the current running period began; null while stopped. */
  startedAt: number | null;
  /** The total at each lap, in order. */
  laps: readonly number[];
}

export const INITIAL_STOPWATCH: StopwatchState = { elapsed: 0, startedAt: null, laps: [] };

export const isRunning = (state: StopwatchState) => state.startedAt !== null;

/** A clock set back while running never makes the running part negative. */
export function totalAt(state: StopwatchState, now: number): number {
  return state.elapsed + (state.startedAt === null ? 0 : Math.max(0, now - state.startedAt));
}

export function start(state: StopwatchState, now: number): StopwatchState {
  return isRunning(state) ? state : { ...state, startedAt: now };
}

export function pause(state: StopwatchState, now: number): StopwatchState {
  return { ...state, elapsed: totalAt(state, now), startedAt: null };
}

export function lap(state: StopwatchState, now: number): StopwatchState {
  return isRunning(state) ? { ...state, laps: [...state.laps, totalAt(state, now)] } : state;
}

export interface StopwatchButtons {
  main: 'Start' | 'Pause' | 'Resume';
  lapEnabled: boolean;
  resetEnabled: boolean;
}

/** From the state and its total, not from whether it ever ran: a reset stopwatch offers Start again. */
export function buttonsFor(state: StopwatchState, now: number): StopwatchButtons {
  const running = isRunning(state);
  const total = totalAt(state, now);
  return {
    main: running ? 'Pause' : total > 0 ? 'Resume' : 'Start',
    lapEnabled: running,
    resetEnabled: running || total > 0,
  };
}

const pad = (value: number) => String(value).padStart(2, '0');

/** HH:MM:SS.cc, hours not limited to 24. */
export function formatElapsed(ms: number): string {
  const hours = Math.floor(ms / 3_600_000);
  const minutes = Math.floor(ms / 60_000) % 60;
  const seconds = Math.floor(ms / 1000) % 60;
  return `${pad(hours)}:${pad(minutes)}:${pad(seconds)}.${pad(Math.floor(ms / 10) % 100)}`;
}

export interface LapRow {
  lap: number;
  split: string;
  total: string;
}

/** Splits from the raw totals: rounding each text first would let hundredths drift. */
export function lapRows(laps: readonly number[]): LapRow[] {
  return laps.map((total, index) => ({
    lap: index + 1,
    split: formatElapsed(total - (index === 0 ? 0 : laps[index - 1])),
    total: formatElapsed(total),
  }));
}

export function lapsCsv(laps: readonly number[]): string {
  return ['Lap,Split,Total', ...lapRows(laps).map((row) => `${row.lap},${row.split},${row.total}`)].join('\n');
}
