// The Date Difference tool's counts: whole units of the real time elapsed between two local times.
import { formatWallDate, readWallDateTime, resolveWallTime, wallClockToUtc, zonedParts } from '../../lib/time';

const DAY_MS = 86_400_000;
const pad = (value: number) => String(value).padStart(2, '0');

/** The instant a local date (YYYY-MM-DD) and time (HH:MM) name, or null when either is missing or invalid. */
export function readLocalDateTime(date: string, time: string): number | null {
  const wall = readWallDateTime(`${date}T${time}`);
  if (!wall) return null;
  const resolution = resolveWallTime(wall);
  // A local time that clocks skip counts from where they moved ahead; a repeated one from its first time.
  return resolution.kind === 'overlap' ? resolution.earlier : resolution.instant;
}

/** The local date `daysAgo` calendar days before the instant's, as YYYY-MM-DD. */
export function localDateText(now: number, daysAgo = 0): string {
  const today = zonedParts(now);
  const shifted = wallClockToUtc({ ...today, hour: 12, minute: 0, second: 0 }) - daysAgo * DAY_MS;
  return formatWallDate(zonedParts(shifted, 'UTC'));
}

/** The local time of the instant as HH:MM. */
export function localTimeText(now: number): string {
  const wall = zonedParts(now);
  return `${pad(wall.hour)}:${pad(wall.minute)}`;
}

export interface DateDifference {
  /** Whether the second instant comes before the first. */
  earlier: boolean;
  milliseconds: number;
  seconds: number;
  minutes: number;
  hours: number;
  days: number;
  weeks: number;
  months: number;
  years: number;
}

/** Each unit counted on its own from the elapsed milliseconds, not as a remainder of the next. */
export function dateDifference(first: number, second: number): DateDifference {
  const milliseconds = Math.abs(second - first);
  const seconds = Math.floor(milliseconds / 1000);
  const minutes = Math.floor(seconds / 60);
  const hours = Math.floor(minutes / 60);
  const days = Math.floor(hours / 24);
  return {
    earlier: second < first,
    milliseconds,
    seconds,
    minutes,
    hours,
    days,
    weeks: Math.floor(days / 7),
    months: Math.floor(days / 30),
    years: Math.floor(days / 365),
  };
}
