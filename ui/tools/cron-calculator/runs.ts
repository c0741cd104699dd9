// Next run instants: the core's calendar walk gives candidate wall times in
// order; the engine's zone data turns each into an instant here.
import { countedWord } from '../../lib/countedWord';
import { sameWallClock, wallClockToUtc, zonedParts, type WallClock } from '../../lib/time';
import type { CronCore } from './cronCore';

const BATCH = 64;

/** The instant at which the zone's clock reads the wall time; null for a time the zone skips. */
export function wallTimeToInstant(wall: WallClock, zone?: string): number | null {
  const s = wallClockToUtc(wall);
  const o = wallClockToUtc(zonedParts(s, zone)) - s;
  let r = s - o;
  const a = wallClockToUtc(zonedParts(r, zone)) - r;
  if (a !== o) r = s - a;
  return sameWallClock(zonedParts(r, zone), wall) ? r : null;
}

export interface RunQuery {
  expression: string;
  aws: boolean;
  zone?: string;
  now: number;
  count?: number;
}

/** Up to `count` (5) run instants after `now`, each later than the one before. */
export function nextRuns(core: CronCore, { expression, aws, zone, now, count = 5 }: RunQuery): number[] {
  const runs: number[] = [];
  const today = zonedParts(now, zone);
  let after = today;
  let last = now;
  while (runs.length < count) {
    const batch = core.candidates(expression, aws, after, today.year, BATCH);
    for (const candidate of batch) {
      const instant = wallTimeToInstant(candidate, zone);
      if (instant !== null && instant > last) {
        runs.push(instant);
        last = instant;
        if (runs.length === count) return runs;
      }
    }
    if (batch.length < BATCH) break;
    after = batch[batch.length - 1];
  }
  return runs;
}

/** "in 42 s", "in 5 min", "in 3 h 20 min", "in 2 days", counted from `now`. */
export function timeUntil(instant: number, now: number): string {
  const t = Math.max(0, Math.round((instant - now) / 1000));
  if (t < 60) return `in ${t} s`;
  const minutes = Math.floor(t / 60);
  if (minutes < 60) return `in ${minutes} min`;
  const hours = Math.floor(minutes / 60);
  if (hours < 24) return minutes % 60 === 0 ? `in ${hours} h` : `in ${hours} h ${minutes % 60} min`;
  const days = Math.floor(hours / 24);
  return `in ${countedWord(days, 'day')}`;
}

const runFormatters = new Map<string, Intl.DateTimeFormat>();

/** The run time in the user's locale, in the zone, with seconds when the schedule has them. */
export function formatRun(instant: number, zone: string | undefined, seconds: boolean): string {
  const key = `${zone ?? ''}|${seconds}`;
  let formatter = runFormatters.get(key);
  if (!formatter) {
    formatter = new Intl.DateTimeFormat(undefined, {
      weekday: 'short',
      month: 'short',
      day: 'numeric',
      year: 'numeric',
      hour: '2-digit',
      minute: '2-digit',
      second: seconds ? '2-digit' : undefined,
      hourCycle: 'h23',
      timeZoneName: 'short',
      timeZone: zone,
    });
    runFormatters.set(key, formatter);
  }
  return formatter.format(instant);
}
