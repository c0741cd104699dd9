import { expect, it } from 'vitest';
import table from '../../../core/lib/tests/tables/lower_case.json';
import { normaliseLine } from './comparison';

// The command line lower-cases with the core's copy of the engine's rule and runs the
// same table (core/lib/tests/js_lower_case_test.cpp), so both compare lines alike.
it.each(table)('lower-cases $input as the core does', ({ input, lower }) => {
  expect(input.toLowerCase()).toBe(lower);
  expect(normaliseLine(input, { ignoreWhitespace: false, ignoreCase: true })).toBe(lower);
});
