// Wall times typed for a zone: strict reading, and which instants they name there.
import { isLeapYear } from './calendar';
import { wallClockToUtc, zonedParts, zoneOffsetMs, type WallClock } from './zones';

const DAY_MS = 86_400_000;
const DATE_TIME = /^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2})(?::(\d{2})(?:\.\d+)?)?$/;

export function daysInMonth(year: number, month: number): number {
  if (month === 2) return isLeapYear(year) ? 29 : 28;
  return [4, 6, 9, 11].includes(month) ? 30 : 31;
}

/** YYYY-MM-DDTHH:MM with optional :SS and fraction (ignored); null for any impossible date or time. */
export function readWallDateTime(text: string): WallClock | null {
  const match = DATE_TIME.exec(text.trim());
  if (!match) return null;
  const [year, month, day, hour, minute, second = 0] = match.slice(1, 7).map((field) => Number(field ?? 0));
  const valid =
    month >= 1 &&
    month <= 12 &&
    day >= 1 &&
    day <= daysInMonth(year, month) &&
    hour <= 23 &&
    minute <= 59 &&
    second <= 59;
  return valid ? { year, month, day, hour, minute, second } : null;
}

const pad = (value: number, width = 2) => String(value).padStart(width, '0');

/** YYYY-MM-DD, the form of a date field (four-digit years). */
export function formatWallDate(wall: WallClock): string {
  return `${pad(wall.year, 4)}-${pad(wall.month)}-${pad(wall.day)}`;
}

/** YYYY-MM-DDTHH:MM:SS, the form of a date-time field. */
export function formatWallDateTime(wall: WallClock): string {
  return `${formatWallDate(wall)}T${pad(wall.hour)}:${pad(wall.minute)}:${pad(wall.second)}`;
}

/** One instant; two for a wall time that clocks going back repeat; the moved-ahead one for a skipped time. */
export type WallTimeResolution =
  | { kind: 'exact'; instant: number }
  | { kind: 'overlap'; earlier: number; later: number }
  | { kind: 'gap'; instant: number; gapMinutes: number };

/** Whether two wall-clock readings are the same to the second. */
export const sameWallClock = (a: WallClock, b: WallClock) =>
  a.year === b.year &&
  a.month === b.month &&
  a.day === b.day &&
  a.hour === b.hour &&
  a.minute === b.minute &&
  a.second === b.second;

/**
 * The instants at which the zone's clocks read the wall time. The offsets a day either side
 * cover every transition the time can fall into; each gives a candidate that is kept when
 * the zone's clock really reads the wall time then. No zone means the machine's.
 */
export function resolveWallTime(wall: WallClock, zone?: string): WallTimeResolution {
  const reading = wallClockToUtc(wall);
  const before = zoneOffsetMs(reading - DAY_MS, zone);
  const after = zoneOffsetMs(reading + DAY_MS, zone);
  const offsets = [...new Set([before, after, zoneOffsetMs(reading, zone)])];
  const instants = [...new Set(offsets.map((offset) => reading - offset))]
    .filter((instant) => sameWallClock(zonedParts(instant, zone), wall))
    .sort((a, b) => a - b);
  if (instants.length >= 2) return { kind: 'overlap', earlier: instants[0], later: instants[instants.length - 1] };
  if (instants.length === 1) return { kind: 'exact', instant: instants[0] };
  return { kind: 'gap', instant: reading - before, gapMinutes: Math.round(Math.abs(after - before) / 60_000) };
}
