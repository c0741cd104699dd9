// The Semver Calculator's typed calls into the core (core/tools/semver/bindings.cpp).
import { defineFacade, inputError } from '../../lib/core/facade';
import type { CoreResult } from '../../lib/core/coreModule';

export type Status = 'match' | 'miss' | 'prerelease' | 'unstable';

export interface Explanation {
  normalized: string;
  sentences: string[];
  notes: string[];
}

export interface VersionCheck {
  input: string;
  normalized: string;
  /** null: `error` holds the version's message or "Fix the range first". */
  status: Status | null;
  error: string;
  highest: boolean;
}

export interface CheckReport extends Explanation {
  rangeError: string | null;
  checks: VersionCheck[];
  /** "Highest match: …", the no-match note, or "" for an empty list. */
  summary: string;
}

export interface CompareReport {
  error: string | null;
  /** The field an error names: 1 first, 2 second. */
  side: number;
  order: -1 | 0 | 1;
  left: string;
  right: string;
  sentence: string;
  change: string;
  note: string;
}

export interface NextVersion {
  label: string;
  version: string;
}

function json<T>(result: CoreResult<string>): T {
  if (!result.ok) throw new Error(inputError(result.error).message);
  return JSON.parse(result.value) as T;
}

interface RawCheck extends Omit<VersionCheck, 'highest'> {
  highest: number;
}

export const semverCore = defineFacade(
  'Semver Calculator',
  ['semverCheck', 'semverCompare', 'semverNext', 'semverSplit', 'semverExplain', 'semverSummary', 'semverOrder'],
  (core) => ({
    check(ecosystem: number, range: string, versions: string): CheckReport {
      const raw = json<Omit<CheckReport, 'checks'> & { checks: RawCheck[] }>(
        core.callText('semverCheck', ecosystem, range, versions),
      );
      return { ...raw, checks: raw.checks.map((check) => ({ ...check, highest: check.highest === 1 })) };
    },
    compare(ecosystem: number, a: string, b: string): CompareReport {
      const raw = json<Omit<CompareReport, 'order'> & { order: number }>(core.callText('semverCompare', ecosystem, a, b));
      return { ...raw, order: (raw.order - 1) as -1 | 0 | 1 };
    },
    next(ecosystem: number, version: string): NextVersion[] {
      return json<NextVersion[]>(core.callText('semverNext', ecosystem, version));
    },
    split(versions: string): string[] {
      return json<string[]>(core.callText('semverSplit', versions));
    },
    /** The shared sentences and notes for comparator sets worked out in the interface. */
    explain(ecosystem: number, alternatives: string[][], named: string[]): Explanation {
      const lines = alternatives.map((comparators) => comparators.join(' ')).join('\n');
      return json<Explanation>(core.callText('semverExplain', ecosystem, lines, named.join(' ')));
    },
    summary(ecosystem: number, highest: string, excluded: string): string {
      const result = core.callText('semverSummary', ecosystem, highest, excluded);
      return result.ok ? result.value : '';
    },
    order(left: string, right: string, order: number): string {
      const result = core.callText('semverOrder', left, right, order);
      return result.ok ? result.value : '';
    },
  }),
);
