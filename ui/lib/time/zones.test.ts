import { beforeAll, describe, expect, it } from 'vitest';
import { calendarInfo } from './calendar';
import { civilFromDays, daysFromCivil } from './civil';
import { formatRelative } from './relative';
import { readWallDateTime, resolveWallTime } from './wallTime';
import {
  calendarDaysBetween,
  formatIsoLocal,
  formatZoned,
  isValidTimeZone,
  localTimeZoneName,
  resolveTimeZoneName,
  shortZoneName,
  wallClockToUtc,
  zonedParts,
} from './zones';

beforeAll(() => {
  process.env.TZ = 'Europe/Berlin';
});

const wall = (text: string) => readWallDateTime(text)!;
const utc = (text: string) => Date.parse(`${text}Z`);

describe('wall clocks', () => {
  it('reads years literally, BC as astronomical years, and midnight as hour 0', () => {
    const year50 = wallClockToUtc({ year: 50, month: 3, day: 1, hour: 0, minute: 0, second: 0 });
    expect(new Date(year50).toISOString()).toBe('0050-03-01T00:00:00.000Z');
    expect(zonedParts(year50, 'UTC')).toEqual({ year: 50, month: 3, day: 1, hour: 0, minute: 0, second: 0 });
    expect(zonedParts(utc('-000001-06-01T12:00:00'), 'UTC').year).toBe(-1);
    expect(formatZoned(utc('-000001-06-01T12:00:00'), 'UTC').dateTime).toBe('-000001-06-01 12:00:00');
    expect(formatZoned(utc('+012345-01-01T00:00:00'), 'UTC').dateTime).toBe('12345-01-01 00:00:00');
  });

  it('reads wall clocks at the edges of the Date range, where the zone is past the edge', () => {
    expect(formatZoned(8.64e15, 'Pacific/Kiritimati')).toMatchObject({ dateTime: '275760-09-13 14:00:00', offset: '+14:00' });
    expect(formatZoned(-8.64e15, 'America/New_York').dateTime).toBe('-271821-04-19 19:03:58');
    expect(calendarInfo(-8.64e15, 'America/New_York')).toEqual({
      weekday: 'Monday',
      dayOfYear: 109,
      daysInYear: 365,
      isoWeek: 16,
      isoWeekYear: -271821,
    });
    for (const days of [-100_000_001, -719_469, -1, 0, 59, 60, 11_016, 100_000_001]) {
      const { year, month, day } = civilFromDays(days);
      expect(daysFromCivil(year, month, day)).toBe(days);
    }
    expect(civilFromDays(11_016)).toEqual({ year: 2000, month: 2, day: 29 });
  });

  it.each([
    ['Asia/Kathmandu', '2024-01-15T12:00:00', '2024-01-15 17:45:00', '+05:45'],
    ['America/St_Johns', '2024-07-01T12:00:00', '2024-07-01 09:30:00', '-02:30'],
    ['Australia/Lord_Howe', '2024-01-15T12:00:00', '2024-01-15 23:00:00', '+11:00'],
    ['Australia/Lord_Howe', '2024-07-15T12:00:00', '2024-07-15 22:30:00', '+10:30'],
    ['Pacific/Kiritimati', '2024-01-15T12:00:00', '2024-01-16 02:00:00', '+14:00'],
    ['America/New_York', '2024-01-15T12:00:00', '2024-01-15 07:00:00', '-05:00'],
  ])('%s at %s', (zone, instant, dateTime, offset) => {
    expect(formatZoned(utc(instant), zone)).toMatchObject({ dateTime, offset });
  });

  it('writes the local ISO form with milliseconds, also before 1970', () => {
    expect(formatIsoLocal(utc('2024-01-15T12:00:00.007'))).toBe('2024-01-15T13:00:00.007+01:00');
    expect(formatIsoLocal(utc('1969-07-01T00:00:00.999'))).toBe('1969-07-01T01:00:00.999+01:00');
    expect(formatIsoLocal(-1)).toBe('1970-01-01T00:59:59.999+01:00');
  });

  it('counts calendar days between wall clocks', () => {
    const tokyo = zonedParts(utc('2024-01-15T23:00:00'), 'Asia/Tokyo');
    const utcWall = zonedParts(utc('2024-01-15T23:00:00'), 'UTC');
    expect(calendarDaysBetween(utcWall, tokyo)).toBe(1);
    expect(calendarDaysBetween(tokyo, utcWall)).toBe(-1);
    const lateMorning = utc('2024-01-15T10:30:00');
    expect(calendarDaysBetween(zonedParts(lateMorning, 'Pacific/Kiritimati'), zonedParts(lateMorning, 'Pacific/Niue'))).toBe(-2);
  });
});

describe('zone names', () => {
  it('accepts what the engine accepts, in any case, and spells it as the list does', () => {
    expect(isValidTimeZone('')).toBe(false);
    expect(isValidTimeZone('  ')).toBe(false);
    expect(isValidTimeZone('Mars/Base')).toBe(false);
    expect(isValidTimeZone('asia/tokyo')).toBe(true);
    expect(resolveTimeZoneName(' asia/tokyo ')).toBe('Asia/Tokyo');
    expect(resolveTimeZoneName('utc')).toBe('UTC');
    expect(resolveTimeZoneName('Mars/Base')).toBeNull();
    expect(localTimeZoneName()).toBe('Europe/Berlin');
    expect(shortZoneName(utc('2024-01-15T12:00:00'), 'America/New_York')).toBe('EST');
    expect(shortZoneName(utc('2024-07-15T12:00:00'), 'America/New_York')).toBe('EDT');
    expect(shortZoneName(utc('2024-07-15T12:00:00'))).toBe('GMT+2');
  });
});

describe('wall times in a zone', () => {
  it.each([
    ['2024-03-10T02:30', 'America/New_York', { kind: 'gap', instant: utc('2024-03-10T07:30:00'), gapMinutes: 60 }],
    ['2024-03-31T02:30', 'Europe/Berlin', { kind: 'gap', instant: utc('2024-03-31T01:30:00'), gapMinutes: 60 }],
    ['2024-10-06T02:10', 'Australia/Lord_Howe', { kind: 'gap', instant: utc('2024-10-05T15:40:00'), gapMinutes: 30 }],
    [
      '2024-11-03T01:30',
      'America/New_York',
      { kind: 'overlap', earlier: utc('2024-11-03T05:30:00'), later: utc('2024-11-03T06:30:00') },
    ],
    [
      '2024-10-27T02:59:59',
      'Europe/Berlin',
      { kind: 'overlap', earlier: utc('2024-10-27T00:59:59'), later: utc('2024-10-27T01:59:59') },
    ],
    ['2024-10-27T03:00', 'Europe/Berlin', { kind: 'exact', instant: utc('2024-10-27T02:00:00') }],
    ['2024-03-10T03:00', 'America/New_York', { kind: 'exact', instant: utc('2024-03-10T07:00:00') }],
    ['2024-01-15T12:00', 'Asia/Kathmandu', { kind: 'exact', instant: utc('2024-01-15T06:15:00') }],
  ])('%s in %s', (text, zone, expected) => {
    expect(resolveWallTime(wall(text), zone)).toEqual(expected);
  });

  it.each([
    ['2024-02-29T10:00', true],
    ['2023-02-29T10:00', false],
    ['1900-02-29T10:00', false],
    ['2000-02-29T10:00:59.999', true],
    ['2024-04-31T10:00', false],
    ['2024-01-15T24:00', false],
    ['2024-01-15T12:60', false],
    ['2024-01-15T12:00:60', false],
    ['2024-13-01T12:00', false],
    ['2024-01-15 12:00', false],
    ['2024-01-15T12:00.5', false],
  ])('reads %s strictly', (text, valid) => {
    expect(readWallDateTime(text) !== null).toBe(valid);
  });
});

describe('relative wording', () => {
  const now = utc('2024-01-15T12:00:00');
  const DAY = 86_400_000;
  it.each([
    [0, 'now'],
    [-999, 'now'],
    [999, 'now'],
    [1000, 'in 1 second'],
    [-59_999, '59 seconds ago'],
    [60_000, 'in 1 minute'],
    [-3_600_000, '1 hour ago'],
    [DAY, 'tomorrow'],
    [-DAY, 'yesterday'],
    [6 * DAY, 'in 6 days'],
    [7 * DAY, 'next week'],
    [-29 * DAY, '4 weeks ago'],
    [30 * DAY, 'next month'],
    [-364 * DAY, '12 months ago'],
    [365 * DAY, 'next year'],
    [1000 * 365 * DAY, 'in 1,000 years'],
  ])('%d ms reads %s', (difference, text) => {
    expect(formatRelative(now + difference, now)).toBe(text);
  });
});

describe('calendar', () => {
  it.each([
    // Local dates (Berlin): 23:30 UTC on 31 December is already the new year there.
    ['2024-01-15T12:00:00', { weekday: 'Monday', dayOfYear: 15, daysInYear: 366, isoWeek: 3, isoWeekYear: 2024 }],
    ['2024-12-31T23:30:00', { weekday: 'Wednesday', dayOfYear: 1, daysInYear: 365, isoWeek: 1, isoWeekYear: 2025 }],
    ['2024-12-30T12:00:00', { weekday: 'Monday', dayOfYear: 365, daysInYear: 366, isoWeek: 1, isoWeekYear: 2025 }],
    ['2021-01-03T12:00:00', { weekday: 'Sunday', dayOfYear: 3, daysInYear: 365, isoWeek: 53, isoWeekYear: 2020 }],
    ['2027-01-01T12:00:00', { weekday: 'Friday', dayOfYear: 1, daysInYear: 365, isoWeek: 53, isoWeekYear: 2026 }],
    ['2000-12-31T12:00:00', { weekday: 'Sunday', dayOfYear: 366, daysInYear: 366, isoWeek: 52, isoWeekYear: 2000 }],
    ['1900-03-01T12:00:00', { weekday: 'Thursday', dayOfYear: 60, daysInYear: 365, isoWeek: 9, isoWeekYear: 1900 }],
  ])('%s', (instant, info) => {
    expect(calendarInfo(utc(instant))).toEqual(info);
  });
});
