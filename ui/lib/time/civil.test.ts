import { expect, it } from 'vitest';
import table from '../../../core/lib/time/tests/civil.twin.json';
import { civilFromDays, daysFromCivil, weekdayOfDays } from './civil';

// The core's calendar (core/lib/time/civil) runs the same dates.
it.each(table.dates)('$year-$month-$day is day $days', ({ year, month, day, days, weekday }) => {
  expect(daysFromCivil(year, month, day)).toBe(days);
  expect(civilFromDays(days)).toEqual({ year, month, day });
  expect(weekdayOfDays(days)).toBe(weekday);
});
