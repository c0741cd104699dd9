// Offset expressions such as "+ 1h30m" or "- 1d": signed terms with optional units.

/** Offset units in milliseconds. Longest first, so that "ms" is not read as minutes. */
export const OFFSET_UNITS: readonly (readonly [string, number])[] = [
  ['ms', 1],
  ['s', 1000],
  ['m', 60_000],
  ['h', 3_600_000],
  ['d', 86_400_000],
  ['w', 604_800_000],
];

export const OFFSET_UNIT_PATTERN = OFFSET_UNITS.map(([unit]) => unit).join('|');

const TERM = new RegExp(`\\s*([+-])?\\s*(\\d+(?:\\.\\d+)?)\\s*(${OFFSET_UNIT_PATTERN})?\\s*`, 'iy');

/** Rounds to a whole number, halves toward positive infinity, never -0. */
export const roundHalfUp = (value: number) => Math.round(value) || 0;

/**
 * The summed offset in whole milliseconds, or null when the text is not an offset expression.
 * A term without a sign continues the sign before it, but only after a term with a unit
 * ("+ 1h30m" adds both; "+ 1 2" is not an expression). A term without a unit is seconds.
 */
export function parseOffsetTerms(text: string): number | null {
  let sign = 0;
  let previousHadUnit = false;
  let total = 0;
  TERM.lastIndex = 0;
  while (TERM.lastIndex < text.length) {
    if (text.slice(TERM.lastIndex).trim() === '') break;
    const match = TERM.exec(text);
    if (!match) return null;
    const [, termSign, number, unit] = match;
    if (termSign) sign = termSign === '-' ? -1 : 1;
    else if (sign === 0 || !previousHadUnit) return null;
    const size = unit ? OFFSET_UNITS.find(([name]) => name === unit.toLowerCase())![1] : 1000;
    total += sign * Number(number) * size;
    previousHadUnit = unit !== undefined;
  }
  return roundHalfUp(total);
}
