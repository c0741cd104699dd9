// Reading the Timestamp tool's input: a Unix number, a date text or "now", with offsets.
import { OFFSET_UNIT_PATTERN, parseOffsetTerms, roundHalfUp } from './offsets';

export type TimestampSource = 'now' | 'date' | 'seconds' | 'milliseconds' | 'microseconds' | 'nanoseconds';
/** How a date text chose its zone: a bare ISO date is UTC, a named zone or offset is explicit. */
export type DateZone = 'utc' | 'explicit' | 'local';

export type TimestampParse =
  | { ok: true; ms: number; source: TimestampSource; zone?: DateZone; offsetMs: number }
  | { ok: false; error: string };

export const PARSE_ERROR = 'Enter a Unix timestamp, a date such as 2024-01-15T12:00:00Z, or an expression such as now - 1d.';
export const RANGE_ERROR = 'This value is outside the range of dates that JavaScript supports.';
export const MAX_DATE_MS = 8_640_000_000_000_000;

const failure = (error: string): TimestampParse => ({ ok: false, error });

function inRange(result: TimestampParse): TimestampParse {
  return result.ok && Math.abs(result.ms) > MAX_DATE_MS ? failure(RANGE_ERROR) : result;
}

const NOW = /^now\b/i;
// Sign, digits, fraction, unit; then the end or spaces before an offset's sign. Without a
// unit the blanks are taken up to the last one before the sign, each alternative reading
// them once (one \s* before a lookahead's \s+ rescanned them for every split).
const UNIX_NUMBER = /^(-?)(\d+)(?:\.(\d+))?(?:\s*(ms|µs|us|ns|s)(?=$|\s+[+-])|\s*$|\s*(?=\s[+-]))/i;
// One trailing offset group whose terms all carry a unit: " + 1d", " - 1h30m".
const UNIT_GROUP = new RegExp(`\\s+[+-](?:\\s*\\d+(?:\\.\\d+)?\\s*(?:${OFFSET_UNIT_PATTERN}))+`, 'iy');
const GROUP_START = /(?<!\s)\s+[+-]/g;

/**
 * Where the trailing offset groups begin, or -1 when the text has none. A group has one sign,
 * at its start, so the groups are taken from the end backwards, each checked once: linear in
 * the text, where one pattern for all the groups tried at every position would be quadratic.
 */
function offsetTailStart(text: string): number {
  const starts = [...text.matchAll(GROUP_START)].map((match) => match.index);
  let tail = text.length;
  for (let index = starts.length - 1; index >= 0; index--) {
    UNIT_GROUP.lastIndex = starts[index];
    const group = UNIT_GROUP.exec(text);
    if (!group || starts[index] + group[0].length !== tail) break;
    tail = starts[index];
  }
  return tail < text.length ? tail : -1;
}

function unitFromDigits(digits: number): Exclude<TimestampSource, 'now' | 'date'> {
  if (digits <= 11) return 'seconds';
  if (digits <= 14) return 'milliseconds';
  if (digits <= 17) return 'microseconds';
  return 'nanoseconds';
}

const SUFFIX_UNITS: Record<string, Exclude<TimestampSource, 'now' | 'date'>> = {
  s: 'seconds',
  ms: 'milliseconds',
  us: 'microseconds',
  µs: 'microseconds',
  ns: 'nanoseconds',
};

/** Milliseconds from the number's text in the unit; NaN-free, possibly beyond the range. */
function unixToMs(sign: string, whole: string, fraction: string, unit: TimestampSource): number {
  if (unit === 'seconds') {
    // Moving the point in the text keeps 1.0005 s exact, where 1.0005 * 1000 falls below the half.
    const shifted = `${sign}${whole}${fraction.slice(0, 3).padEnd(3, '0')}.${fraction.slice(3) || '0'}`;
    return roundHalfUp(Number(shifted));
  }
  if (unit === 'milliseconds') return roundHalfUp(Number(`${sign}${whole}.${fraction || '0'}`));
  const divisor = unit === 'microseconds' ? 1000n : 1_000_000n;
  // BigInt division truncates toward zero; the fraction is below a millisecond and ignored.
  return Number(BigInt(`${sign}${whole}`) / divisor) || 0;
}

export interface DateReading {
  ms: number;
  zone: DateZone;
}

const ISO_DATE_ONLY = /^\d{4}-\d{2}-\d{2}$/;
const EXPLICIT_ZONE = /(?:z|[+-]\d{2}:?\d{2}|(?:utc|gmt)(?:[+-]\d{1,4})?)$/i;

/** Gives the engine's date reader the ISO forms it knows: T, Z and +hh:mm where people write otherwise. */
function normaliseDateText(text: string): string {
  let normal = text.replace(/^(\d{4}-\d{2}-\d{2})\s+(?=\d{1,2}:)/, '$1T');
  if (/^\d{4}-\d{2}-\d{2}T/.test(normal)) {
    normal = normal
      .replace(/(?:(?<!\s)\s+)?(?:utc|gmt|z)$/i, 'Z')
      .replace(/([+-]\d{2})(\d{2})$/, '$1:$2')
      .replace(/(?<!\s)\s+([+-]\d{2}:\d{2})$/, '$1');
  }
  return normal;
}

/** A date text read by the engine's date reader, or null when it is not a date. */
export function readDateText(text: string): DateReading | null {
  const ms = Date.parse(normaliseDateText(text));
  if (Number.isNaN(ms)) return null;
  const zone: DateZone = ISO_DATE_ONLY.test(text) ? 'utc' : EXPLICIT_ZONE.test(text) ? 'explicit' : 'local';
  return { ms, zone };
}

/** Reads the Timestamp input against the current time `now` (milliseconds). */
export function parseTimestampInput(input: string, now: number): TimestampParse {
  const text = input.trim();
  if (text === '') return { ok: true, ms: now, source: 'now', offsetMs: 0 };

  if (NOW.test(text)) {
    const offsetMs = parseOffsetTerms(text.slice(3));
    if (offsetMs === null) return failure(PARSE_ERROR);
    return inRange({ ok: true, ms: now + offsetMs, source: 'now', offsetMs });
  }

  const unix = UNIX_NUMBER.exec(text);
  if (unix) {
    const [matched, sign, whole, fraction = '', suffix] = unix;
    const offsetMs = parseOffsetTerms(text.slice(matched.length));
    if (offsetMs === null) return failure(PARSE_ERROR);
    const source = suffix ? SUFFIX_UNITS[suffix.toLowerCase()] : unitFromDigits(whole.length);
    return inRange({ ok: true, ms: unixToMs(sign, whole, fraction, source) + offsetMs, source, offsetMs });
  }

  // The whole text as a date first, so a date form the engine reads is never split by the tail rule.
  const whole = readDateText(text);
  if (whole) return inRange({ ok: true, ms: whole.ms, source: 'date', zone: whole.zone, offsetMs: 0 });

  const tail = offsetTailStart(text);
  if (tail > 0) {
    const date = readDateText(text.slice(0, tail));
    const offsetMs = parseOffsetTerms(text.slice(tail));
    if (date && offsetMs !== null) {
      return inRange({ ok: true, ms: date.ms + offsetMs, source: 'date', zone: date.zone, offsetMs });
    }
  }
  return failure(PARSE_ERROR);
}
