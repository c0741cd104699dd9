import { expect, it } from 'vitest';
import table from '../../../core/tools/php-tools/tests/repair_notice.twin.json';
import { repairNotice } from './phpCore';

// The command line's notice (core/tools/php-tools) runs the same table; the view writes the
// count in the locale's digit grouping, the command line without.
it.each(table.notices)('words $repairs repairs', ({ repairs, notice }) => {
  expect(repairNotice(repairs)).toBe(notice.replace(String(repairs), repairs.toLocaleString()));
});

it('groups the digits of a large count', () => {
  expect(repairNotice(12345)).toMatch(/^Repaired 12,345 string lengths /);
});
