// Number fields as the generators read them, the same rule as the core's
// core/lib/text/integer_field.h: parseInt(text, 10), so "12px" is 12 and "abc"
// reads as nothing.

/** The leading integer of the text, or null when no digit leads it. */
export function readLeadingInteger(text: string): number | null {
  const value = Number.parseInt(text, 10);
  return Number.isNaN(value) ? null : value;
}

/** The value in force: the reading clamped to [min, max], or `fallback` when the text does not read. */
export function clampedField(text: string, min: number, max: number, fallback: number): number {
  const value = readLeadingInteger(text);
  return value === null ? fallback : Math.min(max, Math.max(min, value));
}
