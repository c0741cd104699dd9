// The moment the previews print: the preview field read as local time (or UTC
// with the switch), else now; broken down with the engine's zone data.
import {
  localTimeZoneName,
  readWallDateTime,
  resolveWallTime,
  shortZoneName,
  wallClockToUtc,
  zonedParts,
  zoneOffsetMs,
} from '../../lib/time';
import type { PreviewTime } from './dateFormatCore';

/** The instant the field names, or null for an empty or invalid field (the previews then follow the clock). */
export function previewInstant(text: string, utc: boolean): number | null {
  const wall = readWallDateTime(text);
  if (!wall) return null;
  if (utc) return wallClockToUtc(wall);
  const resolved = resolveWallTime(wall);
  return resolved.kind === 'overlap' ? resolved.earlier : resolved.instant;
}

export function breakDown(ms: number, utc: boolean): PreviewTime {
  const wall = zonedParts(ms, utc ? 'UTC' : undefined);
  return {
    ...wall,
    millisecond: ((ms % 1000) + 1000) % 1000,
    offsetMinutes: utc ? 0 : Math.round(zoneOffsetMs(ms) / 60_000),
    epochMs: ms,
    zoneAbbr: utc ? 'UTC' : shortZoneName(ms),
    zoneId: utc ? 'UTC' : localTimeZoneName(),
  };
}
