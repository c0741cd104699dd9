import { expect, it } from 'vitest';
import { clampedField } from './integerField';

// The same table as the core's IntegerField test: both sides must read a field alike.
it.each([
  ['5', 5],
  [' 42 ', 42],
  ['12px', 12],
  ['+7', 7],
  ['0', 1],
  ['-3', 1],
  ['999', 500],
  ['99999999999999999999999', 500],
  ['', 21],
  ['abc', 21],
  ['-', 21],
  ['.5', 21],
  ['1.9', 1],
])('reads %j as %i', (text, value) => {
  expect(clampedField(text, 1, 500, 21)).toBe(value);
});
