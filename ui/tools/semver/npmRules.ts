// The npm rules, through npm's own semver package: the answers the shared
// texts in the core need (comparator sets, statuses, order, diff and inc).
import { Range, SemVer, compare, diff, inc, parse, type ReleaseType } from 'semver';

export const NPM_VERSION_ERROR = 'Not a valid SemVer version. Use MAJOR.MINOR.PATCH, such as 1.4.2.';

export function parseNpmVersion(text: string): SemVer | null {
  return parse(text);
}

export interface NpmRange {
  alternatives: string[][];
  /** X.Y.Z of comparators that name a pre-release ("<X.Y.Z-0" does not count). */
  named: string[];
  check: (version: SemVer) => 'match' | 'prerelease' | 'miss';
}

export type NpmRangeResult = { ok: true; range: NpmRange } | { ok: false; message: string };

export function readNpmRange(text: string): NpmRangeResult {
  let range: Range;
  let withPre: Range;
  try {
    range = new Range(text);
    withPre = new Range(text, { includePrerelease: true });
  } catch (error) {
    const message = error instanceof Error ? error.message : String(error);
    return { ok: false, message: `${message}. Check the operators and versions.` };
  }
  const named: string[] = [];
  // An empty comparator stands for any version; such an alternative is written "*".
  const alternatives = range.set.map((set) =>
    set
      .filter((comparator) => comparator.value !== '')
      .map((comparator) => {
        const { semver: bound, operator } = comparator;
        const excludesPre = operator === '<' && bound.prerelease.length === 1 && bound.prerelease[0] === 0;
        if (bound.prerelease.length > 0 && !excludesPre) named.push(`${bound.major}.${bound.minor}.${bound.patch}`);
        return comparator.value;
      }),
  );
  return {
    ok: true,
    range: {
      alternatives,
      named,
      check: (version) => (range.test(version) ? 'match' : withPre.test(version) ? 'prerelease' : 'miss'),
    },
  };
}

export function compareNpm(a: SemVer, b: SemVer): -1 | 0 | 1 {
  return compare(a, b);
}

/** diff's name for the change, or "none" for equal versions. */
export function npmChange(a: SemVer, b: SemVer): string {
  return diff(a, b) ?? 'none';
}

export function buildDiffers(a: SemVer, b: SemVer): boolean {
  return a.build.join('.') !== b.build.join('.');
}

const RELEASES: readonly [string, ReleaseType][] = [
  ['Major', 'major'],
  ['Minor', 'minor'],
  ['Patch', 'patch'],
  ['Pre-major', 'premajor'],
  ['Pre-minor', 'preminor'],
  ['Pre-patch', 'prepatch'],
  ['Pre-release', 'prerelease'],
];

/** inc for each release type; entries that fail are left out. */
export function npmNextVersions(version: string, preid: string): { label: string; version: string }[] {
  const id = preid.trim() === '' ? undefined : preid.trim();
  const out: { label: string; version: string }[] = [];
  for (const [label, release] of RELEASES) {
    try {
      const next = id === undefined ? inc(version, release) : inc(version, release, id);
      if (next) out.push({ label, version: next });
    } catch {
      // an identifier inc refuses leaves this entry out
    }
  }
  return out;
}
