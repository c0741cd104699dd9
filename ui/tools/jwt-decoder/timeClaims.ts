// The time claims against a clock: each claim's date, distance and warnings, and
// the token's validity state with its summary.

export type ValidityState = 'expired' | 'not-yet-valid' | 'active' | 'no-expiry';

export interface TimeClaimRow {
  claim: 'iat' | 'nbf' | 'exp';
  label: string;
  value: unknown;
  /** value × 1000 ms, or null when the value is not a usable number. */
  date: number | null;
  relative: string;
  warning: string | null;
}

const LABELS = { iat: 'Issued at (iat)', nbf: 'Not before (nbf)', exp: 'Expires at (exp)' } as const;

const UNITS: readonly [string, number][] = [
  ['y', 365 * 86_400],
  ['d', 86_400],
  ['h', 3_600],
  ['min', 60],
  ['s', 1],
];

const MILLISECONDS_WARNING = 'This looks like milliseconds. JWT times are in seconds.';
// The engine's Date range: beyond it there is no date to show.
const MAX_DATE_MS = 8.64e15;

/** "in 5 min 3 s", "3 h 20 min ago", "now": two units at most, stopping at the first zero one. */
export function relativeTime(dateMs: number, nowMs: number): string {
  let rest = Math.round(Math.abs(dateMs - nowMs) / 1000);
  if (rest === 0) return 'now';
  const words: string[] = [];
  for (const [unit, seconds] of UNITS) {
    const count = Math.floor(rest / seconds);
    rest -= count * seconds;
    if (count === 0) {
      if (words.length > 0) break;
      continue;
    }
    words.push(`${count} ${unit}`);
    if (words.length === 2) break;
  }
  const text = words.join(' ');
  return dateMs > nowMs ? `in ${text}` : `${text} ago`;
}

/** Whether the validity shown changes with the time: some time claim holds a date. */
export const hasDatedClaim = (payload: unknown): boolean => timeClaims(payload, 0).claims.some((row) => row.date !== null);

export function timeClaims(
  payload: unknown,
  nowMs: number,
): { state: ValidityState; summary: string; claims: TimeClaimRow[] } {
  const record = payload !== null && typeof payload === 'object' ? (payload as Record<string, unknown>) : {};
  const claims: TimeClaimRow[] = [];
  for (const claim of ['iat', 'nbf', 'exp'] as const) {
    if (!(claim in record)) continue;
    const value = record[claim];
    const row: TimeClaimRow = { claim, label: LABELS[claim], value, date: null, relative: '', warning: null };
    if (typeof value !== 'number' || !Number.isFinite(value)) {
      row.warning = 'Not a number';
    } else {
      if (Math.abs(value * 1000) <= MAX_DATE_MS) {
        row.date = value * 1000;
        row.relative = relativeTime(row.date, nowMs);
      }
      if (value > 100_000_000_000) row.warning = MILLISECONDS_WARNING;
    }
    claims.push(row);
  }
  const dated = (claim: string) => claims.find((row) => row.claim === claim && row.date !== null);
  const exp = dated('exp');
  const nbf = dated('nbf');
  if (exp && exp.date! <= nowMs) return { state: 'expired', summary: `Expired ${exp.relative}`, claims };
  if (nbf && nbf.date! > nowMs) return { state: 'not-yet-valid', summary: `Not valid yet (valid ${nbf.relative})`, claims };
  if (exp) return { state: 'active', summary: `Expires ${exp.relative}`, claims };
  return { state: 'no-expiry', summary: 'No exp claim', claims };
}
