import { describe, expect, it } from 'vitest';
import table from '../../core/lib/text/tests/integer_field.twin.json';
import { clampedField, readLeadingInteger } from './integerField';

// The core's IntegerField test runs the same table: both sides must read a field alike.
describe('integer fields', () => {
  it.each(table.clamped)('reads $text in [$min, $max] as $value', ({ text, min, max, fallback, value }) => {
    expect(clampedField(text, min, max, fallback)).toBe(value);
  });

  it.each(table.leading)('takes $value from the start of $text', ({ text, value }) => {
    expect(readLeadingInteger(text)).toBe(value);
  });
});
