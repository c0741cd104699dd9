// Where an instant's date falls in its year: weekday, day of the year, ISO week.
import { civilFromDays, daysFromCivil, weekdayOfDays } from './civil';
import { zonedParts } from './zones';

const WEEKDAYS = ['Sunday', 'Monday', 'Tuesday', 'Wednesday', 'Thursday', 'Friday', 'Saturday'];

export interface CalendarInfo {
  weekday: string;
  dayOfYear: number;
  daysInYear: number;
  isoWeek: number;
  isoWeekYear: number;
}

export const isLeapYear = (year: number) => year % 4 === 0 && (year % 100 !== 0 || year % 400 === 0);

/** For the instant's date in the zone (the machine's when none is given). */
export function calendarInfo(ms: number, zone?: string): CalendarInfo {
  const wall = zonedParts(ms, zone);
  const days = daysFromCivil(wall.year, wall.month, wall.day);
  const weekday = weekdayOfDays(days);
  // ISO weeks run Monday to Sunday and belong to the year of their Thursday.
  const thursday = days + 3 - ((weekday + 6) % 7);
  const isoWeekYear = civilFromDays(thursday).year;
  return {
    weekday: WEEKDAYS[weekday],
    dayOfYear: days - daysFromCivil(wall.year, 1, 1) + 1,
    daysInYear: isLeapYear(wall.year) ? 366 : 365,
    isoWeek: Math.floor((thursday - daysFromCivil(isoWeekYear, 1, 1)) / 7) + 1,
    isoWeekYear,
  };
}
