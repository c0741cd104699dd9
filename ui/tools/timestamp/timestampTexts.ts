// What the Timestamp tool shows for a read instant: the seven forms and the status line.
import { calendarInfo, formatIsoLocal, formatRelative, localTimeZoneName, type TimestampParse } from '../../lib/time';

export interface ValueRow {
  label: string;
  value: string;
}

/** The instant in seven forms; `now` is the current time the relative form measures from. */
export function timestampRows(ms: number, now: number): ValueRow[] {
  const date = new Date(ms);
  const calendar = calendarInfo(ms);
  return [
    { label: 'Unix seconds', value: String(Math.floor(ms / 1000)) },
    { label: 'Unix milliseconds', value: String(ms) },
    { label: 'ISO 8601 (UTC)', value: date.toISOString() },
    { label: 'ISO 8601 (local)', value: formatIsoLocal(ms) },
    { label: 'RFC 2822', value: date.toUTCString() },
    { label: 'Relative', value: formatRelative(ms, now) },
    {
      label: 'Calendar (local)',
      value:
        `${calendar.weekday}, day ${calendar.dayOfYear} of ${calendar.daysInYear}, ` +
        `ISO week ${calendar.isoWeekYear}-W${String(calendar.isoWeek).padStart(2, '0')}`,
    },
  ];
}

const seconds = new Intl.NumberFormat('en-US', { maximumFractionDigits: 3 });

function readAs(result: Extract<TimestampParse, { ok: true }>): string {
  if (result.source === 'now') return 'Showing the current time.';
  if (result.source !== 'date') return `Read as Unix ${result.source}.`;
  if (result.zone === 'utc') return 'Read as a date in UTC.';
  if (result.zone === 'explicit') return 'Read as a date with its own time zone.';
  return `Read as a date in local time (${localTimeZoneName()}).`;
}

export function timestampStatus(result: Extract<TimestampParse, { ok: true }>): string {
  const line = readAs(result);
  if (result.offsetMs === 0) return line;
  const sign = result.offsetMs > 0 ? '+' : '';
  return `${line} Offset: ${sign}${seconds.format(result.offsetMs / 1000)} seconds.`;
}
