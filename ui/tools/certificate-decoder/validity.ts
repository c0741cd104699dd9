// The validity state of a certificate at a given moment, with its label.
export type ValidityState = 'not-yet-valid' | 'expired' | 'expiring' | 'valid';

const MINUTE = 60_000;
const HOUR = 60 * MINUTE;
const DAY = 24 * HOUR;
const EXPIRING_WITHIN = 30 * DAY;

const counted = (count: number, unit: string) => `${count.toLocaleString()} ${unit}${count === 1 ? '' : 's'}`;

/** Whole days, else whole hours, else whole minutes (at least 1), each rounded down. */
export function durationText(ms: number): string {
  if (ms >= DAY) return counted(Math.floor(ms / DAY), 'day');
  if (ms >= HOUR) return counted(Math.floor(ms / HOUR), 'hour');
  return counted(Math.max(1, Math.floor(ms / MINUTE)), 'minute');
}

export function validityOf(notBefore: Date, notAfter: Date, now: Date): { state: ValidityState; label: string } {
  const at = now.getTime();
  if (at < notBefore.getTime()) {
    return { state: 'not-yet-valid', label: `Not yet valid · starts in ${durationText(notBefore.getTime() - at)}` };
  }
  if (at > notAfter.getTime()) return { state: 'expired', label: `Expired ${durationText(at - notAfter.getTime())} ago` };
  const left = notAfter.getTime() - at;
  return { state: left <= EXPIRING_WITHIN ? 'expiring' : 'valid', label: `Valid · expires in ${durationText(left)}` };
}
