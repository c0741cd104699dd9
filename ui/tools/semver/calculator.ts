// One recomputation of the calculator for any ecosystem: the core's adapters for
// Cargo, Composer and Python; node-semver's answers handed to the core's shared
// texts for npm (and node-semver's diff and inc for Cargo).
import messages from '../../../core/tools/semver/messages.twin.json';
import type { CoreTask } from '../../lib/core/useCoreTask';
import { ecosystemOf, type EcosystemId } from './ecosystems';
import {
  NPM_VERSION_ERROR,
  buildDiffers,
  compareNpm,
  npmChange,
  npmNextVersions,
  parseNpmVersion,
  readNpmRange,
} from './npmRules';
import { semverCore, type CheckReport, type CompareReport, type NextVersion, type VersionCheck } from './semverCore';
import type { SemVer } from 'semver';

// The core's check and compare write the same texts (its tests read this table).
export const FIX_RANGE_FIRST = messages.fixRangeFirst;
export const BUILD_METADATA_NOTE = messages.buildMetadataNote;

export interface CalculatorInput {
  ecosystem: EcosystemId;
  range: string;
  versions: string;
  first: string;
  second: string;
  preid: string;
}

export interface CalculatorOutput {
  check: CheckReport;
  compare: CompareReport;
  next: NextVersion[];
}

type Semver = ReturnType<typeof semverCore>;

function npmCheck(core: Semver, range: string, versions: string): CheckReport {
  const read = readNpmRange(range);
  const parsed: (SemVer | null)[] = [];
  const checks: VersionCheck[] = core.split(versions).map((input) => {
    const version = parseNpmVersion(input);
    parsed.push(version);
    if (!version) return { input, normalized: '', status: null, error: NPM_VERSION_ERROR, highest: false };
    if (!read.ok) return { input, normalized: version.version, status: null, error: FIX_RANGE_FIRST, highest: false };
    return { input, normalized: version.version, status: read.range.check(version), error: '', highest: false };
  });
  if (!read.ok) return { rangeError: read.message, normalized: '', sentences: [], notes: [], checks, summary: '' };
  let best = -1;
  let excluded = -1;
  checks.forEach((check, i) => {
    const greater = (j: number) => j < 0 || compareNpm(parsed[i]!, parsed[j]!) > 0;
    if (check.status === 'match' && greater(best)) best = i;
    if (check.status === 'prerelease' && greater(excluded)) excluded = i;
  });
  if (best >= 0) checks[best].highest = true;
  const explanation = core.explain(0, read.range.alternatives, read.range.named);
  const summary =
    checks.length === 0 ? '' : core.summary(0, best >= 0 ? checks[best].input : '', excluded >= 0 ? checks[excluded].input : '');
  return { rangeError: null, ...explanation, checks, summary };
}

function npmCompare(core: Semver, first: string, second: string): CompareReport {
  const empty = { order: 0 as const, left: '', right: '', sentence: '', change: '', note: '' };
  const a = parseNpmVersion(first);
  if (!a) return { ...empty, error: messages.firstVersion + NPM_VERSION_ERROR, side: 1 };
  const b = parseNpmVersion(second);
  if (!b) return { ...empty, error: messages.secondVersion + NPM_VERSION_ERROR, side: 2 };
  const order = compareNpm(a, b);
  return {
    error: null,
    side: 0,
    order,
    left: a.version,
    right: b.version,
    sentence: core.order(a.version, b.version, order),
    change: npmChange(a, b),
    note: order === 0 && buildDiffers(a, b) ? BUILD_METADATA_NOTE : '',
  };
}

export function calculate(core: Semver, input: CalculatorInput): CalculatorOutput {
  const number = ecosystemOf(input.ecosystem).core;
  if (input.ecosystem === 'npm') {
    const compare = npmCompare(core, input.first, input.second);
    const next = parseNpmVersion(input.first) ? npmNextVersions(input.first, input.preid) : [];
    return { check: npmCheck(core, input.range, input.versions), compare, next };
  }
  const check = core.check(number, input.range, input.versions);
  const compare = core.compare(number, input.first, input.second);
  if (input.ecosystem !== 'cargo') return { check, compare, next: core.next(number, input.first) };
  // Cargo versions are strict SemVer, so node-semver's diff and inc serve them too.
  const a = parseNpmVersion(input.first);
  const b = parseNpmVersion(input.second);
  if (!compare.error && a && b) {
    compare.change = npmChange(a, b);
    compare.note = compare.order === 0 && buildDiffers(a, b) ? BUILD_METADATA_NOTE : '';
  }
  const next = compare.side === 1 || !a ? [] : npmNextVersions(a.version, input.preid);
  return { check, compare, next };
}

/** Inputs longer than this (UTF-16 code units, range and list together) are checked in the worker. */
export const WORKER_INPUT = 64 * 1024;
const TIME_LIMIT_MS = 20_000;

export const CALCULATOR_TASK: CoreTask<CalculatorInput, CalculatorOutput> = {
  page: (core, input) => calculate(semverCore(core), input),
  worker: {
    start: () => new Worker(new URL('./semverWorker.ts', import.meta.url), { type: 'module' }),
    request: (input) => ({ name: 'run', args: [input] }),
  },
  offPage: (input) => input.range.length + input.versions.length > WORKER_INPUT,
  timeoutMs: TIME_LIMIT_MS,
};
