import { expect, it } from 'vitest';
import table from '../../../core/tools/php-tools/tests/repair_notice.twin.json';
import { repairNotice } from './phpCore';

// The command line's notice (core/tools/php-tools) runs the same table.
it.each(table.notices)('words $repairs repairs', ({ repairs, notice }) => {
  expect(repairNotice(repairs)).toBe(notice);
});
