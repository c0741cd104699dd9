// "in 1 hour", "5 minutes ago", "tomorrow": the distance from now in the largest whole unit.

const DAY_MS = 86_400_000;
const UNITS: readonly (readonly [Intl.RelativeTimeFormatUnit, number])[] = [
  ['year', 365 * DAY_MS],
  ['month', 30 * DAY_MS],
  ['week', 7 * DAY_MS],
  ['day', DAY_MS],
  ['hour', 3_600_000],
  ['minute', 60_000],
  ['second', 1000],
];

let wording: Intl.RelativeTimeFormat | undefined;

export function formatRelative(ms: number, now: number): string {
  wording ??= new Intl.RelativeTimeFormat('en', { numeric: 'auto' });
  const difference = ms - now;
  const [unit, size] = UNITS.find(([, length]) => length <= Math.abs(difference)) ?? UNITS[UNITS.length - 1];
  // Truncated toward zero, and -0 made 0: "-0 seconds" would read "0 seconds ago", not "now".
  return wording.format(Math.trunc(difference / size) || 0, unit);
}
