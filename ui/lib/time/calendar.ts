// Where an instant's date falls in its year: weekday, day of the year, ISO week.
import { wallClockToUtc, zonedParts } from './zones';

const DAY_MS = 86_400_000;
const WEEKDAYS = ['Sunday', 'Monday', 'Tuesday', 'Wednesday', 'Thursday', 'Friday', 'Saturday'];

export interface CalendarInfo {
  weekday: string;
  dayOfYear: number;
  daysInYear: number;
  isoWeek: number;
  isoWeekYear: number;
}

export const isLeapYear = (year: number) => year % 4 === 0 && (year % 100 !== 0 || year % 400 === 0);

const newYear = (year: number) => wallClockToUtc({ year, month: 1, day: 1, hour: 0, minute: 0, second: 0 });

/** For the instant's date in the zone (the machine's when none is given). */
export function calendarInfo(ms: number, zone?: string): CalendarInfo {
  const wall = zonedParts(ms, zone);
  const midnight = wallClockToUtc({ ...wall, hour: 0, minute: 0, second: 0 });
  const weekday = new Date(midnight).getUTCDay();
  // ISO weeks run Monday to Sunday and belong to the year of their Thursday.
  const thursday = midnight + (3 - ((weekday + 6) % 7)) * DAY_MS;
  const isoWeekYear = new Date(thursday).getUTCFullYear();
  return {
    weekday: WEEKDAYS[weekday],
    dayOfYear: Math.round((midnight - newYear(wall.year)) / DAY_MS) + 1,
    daysInYear: isLeapYear(wall.year) ? 366 : 365,
    isoWeek: Math.floor((thursday - newYear(isoWeekYear)) / (7 * DAY_MS)) + 1,
    isoWeekYear,
  };
}
