// The Time Zone Converter's reading: which instant the typed wall time names, and the rows.
import { countedWord } from '../../lib/countedWord';
import {
  calendarDaysBetween,
  formatZoned,
  isValidTimeZone,
  localTimeZoneName,
  readWallDateTime,
  resolveWallTime,
  sameTimeZone,
  zonedParts,
  type WallTimeResolution,
} from '../../lib/time';

/** The machine's zone, or UTC when the engine does not know the machine's. */
export function homeZone(): string {
  const local = localTimeZoneName();
  return isValidTimeZone(local) ? local : 'UTC';
}

export interface Conversion {
  resolution: WallTimeResolution;
  /** The instant the rows show. */
  instant: number;
}

/** Null while the text is not a valid date and time. */
export function convert(dateTime: string, zone: string, useLater: boolean): Conversion | null {
  const wall = readWallDateTime(dateTime);
  if (!wall) return null;
  const resolution = resolveWallTime(wall, zone);
  const instant =
    resolution.kind === 'overlap' ? (useLater ? resolution.later : resolution.earlier) : resolution.instant;
  return { resolution, instant };
}

/** The sentence under the fields for a skipped or repeated wall time; null for an ordinary one. */
export function resolutionNote(conversion: Conversion, zone: string, useLater: boolean): string | null {
  const { resolution } = conversion;
  if (resolution.kind === 'gap') {
    return `This time does not exist in ${zone} because clocks move forward. It moved ahead by ${resolution.gapMinutes} minutes.`;
  }
  if (resolution.kind === 'overlap') {
    const offset = formatZoned(conversion.instant, zone).offset;
    return `This time happens twice in ${zone} because clocks move back. Showing the ${useLater ? 'second' : 'first'} one (UTC${offset}).`;
  }
  return null;
}

export interface ZoneRow {
  label: string;
  zone: string;
  saved: boolean;
}

/** UTC, the home zone, then the saved zones; a zone already listed is not listed again. */
export function zoneRows(home: string, saved: readonly string[]): ZoneRow[] {
  const rows: ZoneRow[] = [];
  const candidates = [
    { label: 'UTC', zone: 'UTC', saved: false },
    { label: `Local (${home})`, zone: home, saved: false },
    ...saved.map((zone) => ({ label: zone, zone, saved: true })),
  ];
  for (const row of candidates) if (!rows.some((listed) => sameTimeZone(listed.zone, row.zone))) rows.push(row);
  return rows;
}

/** "+1 day", "−2 days" (with a true minus sign) or nothing, from the source zone's date. */
export function dayChangeTag(instant: number, zone: string, sourceZone: string): string {
  const days = calendarDaysBetween(zonedParts(instant, sourceZone), zonedParts(instant, zone));
  if (days === 0) return '';
  const size = Math.abs(days);
  return `${days > 0 ? '+' : '\u2212'}${countedWord(size, 'day')}`;
}
