import { beforeAll, describe, expect, it } from 'vitest';
import table from '../../../core/tools/semver/tests/skeleton.twin.json';
import { loadNodeCore } from '../../lib/core/nodeTestCore';
import { calculate, FIX_RANGE_FIRST } from './calculator';
import { DEFAULTS } from './ecosystems';
import { semverCore, type VersionCheck } from './semverCore';

// The npm rules (node-semver) on the core's check and compare skeleton: the core's suite runs
// the same table through its Cargo adapter, which reads these strict SemVer versions alike.
let core: ReturnType<typeof semverCore>;
beforeAll(async () => {
  core = semverCore(await loadNodeCore());
});

const kindOf = (check: VersionCheck) => check.status ?? (check.error === FIX_RANGE_FIRST ? 'fix range' : 'version');
const run = (fields: { range?: string; versions?: string; first?: string; second?: string }) =>
  calculate(core, { ...DEFAULTS, ecosystem: 'npm', ...fields });

describe('the semver skeleton in the npm rules', () => {
  it.each(table.checks)('$range against $versions', ({ range, versions, rows, summary }) => {
    const { check } = run({ range, versions });
    expect(check.checks.map((item) => [kindOf(item), item.highest])).toEqual(rows);
    expect(check.summary).toBe(summary);
  });

  it.each(table.compares)('$first and $second', ({ first, second, side, order }) => {
    const { compare } = run({ first, second });
    expect({ side: compare.side, order: compare.order, error: compare.error !== null }).toEqual({ side, order, error: side !== 0 });
  });
});
