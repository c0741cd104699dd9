// Wall clocks of instants in IANA time zones, over the engine's own time-zone database.
// Every Intl call that depends on the engine's zone data stays in this folder.
import { daysFromCivil } from './civil';

/** A wall-clock reading. `year` is astronomical: 1 BC is 0, 2 BC is -1. */
export interface WallClock {
  year: number;
  month: number;
  day: number;
  hour: number;
  minute: number;
  second: number;
}

const DAY_MS = 86_400_000;

// Formatters are costly to build and a view reads many instants: one per zone, kept.
const partFormatters = new Map<string, Intl.DateTimeFormat>();
const nameFormatters = new Map<string, Intl.DateTimeFormat>();

function cached(cache: Map<string, Intl.DateTimeFormat>, zone: string | undefined, options: Intl.DateTimeFormatOptions) {
  const key = zone ?? '';
  let formatter = cache.get(key);
  if (!formatter) {
    formatter = new Intl.DateTimeFormat('en-US', { ...options, timeZone: zone });
    cache.set(key, formatter);
  }
  return formatter;
}

/**
 * The wall clock of the instant in the zone, or in the machine's zone when none is given.
 * The zone must be one that `isValidTimeZone` accepts; any other throws a RangeError.
 */
export function zonedParts(ms: number, zone?: string): WallClock {
  const formatter = cached(partFormatters, zone, {
    hourCycle: 'h23',
    era: 'short',
    year: 'numeric',
    month: 'numeric',
    day: 'numeric',
    hour: 'numeric',
    minute: 'numeric',
    second: 'numeric',
  });
  const fields: Record<string, string> = {};
  for (const part of formatter.formatToParts(ms)) fields[part.type] = part.value;
  const yearOfEra = Number(fields.year);
  const hour = Number(fields.hour);
  return {
    year: fields.era === 'BC' || fields.era === 'B' ? 1 - yearOfEra : yearOfEra,
    month: Number(fields.month),
    day: Number(fields.day),
    // Some engines still write midnight as 24 on a 24-hour clock.
    hour: hour === 24 ? 0 : hour,
    minute: Number(fields.minute),
    second: Number(fields.second),
  };
}

/**
 * The instant whose UTC wall clock reads the fields. Plain arithmetic, so years 0-99 stay
 * literal (Date.UTC reads them as 1900-1999) and a wall clock just past the Date range
 * still gives its instant.
 */
export function wallClockToUtc(wall: WallClock): number {
  return (
    daysFromCivil(wall.year, wall.month, wall.day) * DAY_MS +
    wall.hour * 3_600_000 +
    wall.minute * 60_000 +
    wall.second * 1000
  );
}

/** Milliseconds the zone's wall clock is ahead of UTC at the instant (whole seconds). */
export function zoneOffsetMs(ms: number, zone?: string): number {
  return wallClockToUtc(zonedParts(ms, zone)) - Math.floor(ms / 1000) * 1000;
}

const pad = (value: number, width = 2) => String(value).padStart(width, '0');

export function formatYear(year: number): string {
  return year < 0 ? `-${pad(-year, 6)}` : pad(year, 4);
}

/** YYYY-MM-DD HH:MM:SS */
export function formatWallClock(wall: WallClock, separator = ' '): string {
  return (
    `${formatYear(wall.year)}-${pad(wall.month)}-${pad(wall.day)}` +
    `${separator}${pad(wall.hour)}:${pad(wall.minute)}:${pad(wall.second)}`
  );
}

/** +hh:mm or -hh:mm */
export function formatOffset(offsetMinutes: number): string {
  const size = Math.abs(offsetMinutes);
  return `${offsetMinutes < 0 ? '-' : '+'}${pad(Math.floor(size / 60))}:${pad(size % 60)}`;
}

export interface ZonedText {
  /** YYYY-MM-DD HH:MM:SS */
  dateTime: string;
  /** +hh:mm or -hh:mm */
  offset: string;
  offsetMinutes: number;
}

export function formatZoned(ms: number, zone?: string): ZonedText {
  const wall = zonedParts(ms, zone);
  const offsetMinutes = Math.round((wallClockToUtc(wall) - Math.floor(ms / 1000) * 1000) / 60_000) || 0;
  return { dateTime: formatWallClock(wall), offset: formatOffset(offsetMinutes), offsetMinutes };
}

/** The local ISO 8601 form with milliseconds and offset, such as 2024-01-15T13:00:00.000+01:00. */
export function formatIsoLocal(ms: number): string {
  const { dateTime, offset } = formatZoned(ms);
  return `${dateTime.replace(' ', 'T')}.${pad(((ms % 1000) + 1000) % 1000, 3)}${offset}`;
}

/** Whole calendar days from the first wall clock's date to the second's. */
export function calendarDaysBetween(from: WallClock, to: WallClock): number {
  const midnight = (wall: WallClock) => wallClockToUtc({ ...wall, hour: 0, minute: 0, second: 0 });
  return Math.round((midnight(to) - midnight(from)) / DAY_MS) || 0;
}

/** The zone's short English name at the instant, such as "EST" or "GMT+9" (engines differ). */
export function shortZoneName(ms: number, zone?: string): string {
  const formatter = cached(nameFormatters, zone, { timeZoneName: 'short' });
  return formatter.formatToParts(ms).find((part) => part.type === 'timeZoneName')?.value ?? '';
}

export function isValidTimeZone(name: string): boolean {
  if (name.trim() === '') return false;
  try {
    new Intl.DateTimeFormat('en-US', { timeZone: name });
    return true;
  } catch {
    return false;
  }
}

let supported: readonly string[] | undefined;

/** Every IANA zone name the engine lists, or none when it cannot list them. */
export function supportedTimeZones(): readonly string[] {
  if (!supported) {
    try {
      supported = Intl.supportedValuesOf('timeZone');
    } catch {
      supported = [];
    }
  }
  return supported;
}

let offered: readonly string[] | undefined;

/** The names a zone field suggests: "UTC" (which some engines leave out of their list) and the engine's list. */
export function offeredTimeZones(): readonly string[] {
  offered ??= ['UTC', ...supportedTimeZones().filter((name) => name !== 'UTC')];
  return offered;
}

/**
 * The zone a person typed, spelled as the offered list spells it (the engine accepts any case);
 * for a name the list lacks (an alias: WebKit lists Asia/Katmandu, not Asia/Kathmandu), the
 * engine's own spelling when it differs only in case, else the text as typed. Null when the
 * engine does not know the name.
 */
export function resolveTimeZoneName(text: string): string | null {
  const name = text.trim();
  if (!isValidTimeZone(name)) return null;
  const listed = offeredTimeZones().find((zone) => sameTimeZone(zone, name));
  if (listed) return listed;
  const engineSpelling = new Intl.DateTimeFormat('en-US', { timeZone: name }).resolvedOptions().timeZone;
  return sameTimeZone(engineSpelling, name) ? engineSpelling : name;
}

/** Whether two zone names are one spelling apart (the engine reads names in any case). */
export function sameTimeZone(a: string, b: string): boolean {
  return a.toLowerCase() === b.toLowerCase();
}

export const LOCAL_TIME = 'Local time';

/** The machine's IANA zone name, or "Local time" when the engine gives none. */
export function localTimeZoneName(): string {
  try {
    return new Intl.DateTimeFormat().resolvedOptions().timeZone || LOCAL_TIME;
  } catch {
    return LOCAL_TIME;
  }
}
