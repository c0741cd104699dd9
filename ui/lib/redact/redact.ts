// One redaction run: every enabled detector scans the text, overlapping findings
// are settled by priority, and each accepted finding is masked in the chosen style.

import { DETECTORS, detectorById, detectorsOn, type DetectorId, type DetectorSwitches } from './detectors';
import { maskPartial } from './masks';
import { SCANNERS, scan } from './scanners';

export type MaskStyle = 'label' | 'partial' | 'placeholder';

export interface RedactOptions {
  detectors?: DetectorSwitches;
  keepPrivateIps?: boolean;
  /** Bits per character a high-entropy string needs at least. */
  entropyThreshold?: number;
  style?: MaskStyle;
}

export interface RedactMatch {
  start: number;
  end: number;
  detector: DetectorId;
  value: string;
}

export interface Finding {
  detector: DetectorId;
  label: string;
  count: number;
  /** The 1-based line of the detector's first match. */
  firstLine: number;
}

export interface MappingEntry {
  placeholder: string;
  original: string;
  detector: DetectorId;
}

export interface RedactResult {
  output: string;
  matches: RedactMatch[];
  findings: Finding[];
  mapping: MappingEntry[];
  total: number;
  types: number;
}

interface Candidate {
  start: number;
  end: number;
  detector: DetectorId;
  priority: number;
}

function collect(text: string, options: RedactOptions): Candidate[] {
  const on = detectorsOn(options.detectors);
  const scanOptions = { keepPrivateIps: options.keepPrivateIps ?? true, entropyThreshold: options.entropyThreshold ?? 4 };
  const candidates: Candidate[] = [];
  for (const { id, priority } of DETECTORS) {
    if (!on[id]) continue;
    scan(SCANNERS[id], text, scanOptions, (start, end) => candidates.push({ start, end, detector: id, priority }));
  }
  return candidates;
}

/** Highest priority first, then the longest, then the earliest; a match touching an accepted one is dropped. */
function resolveOverlaps(candidates: Candidate[], length: number): Candidate[] {
  candidates.sort((a, b) => b.priority - a.priority || b.end - b.start - (a.end - a.start) || a.start - b.start);
  const taken = new Uint8Array(length);
  const accepted: Candidate[] = [];
  for (const candidate of candidates) {
    let free = true;
    for (let i = candidate.start; i < candidate.end; i++) {
      if (taken[i]) {
        free = false;
        break;
      }
    }
    if (!free) continue;
    taken.fill(1, candidate.start, candidate.end);
    accepted.push(candidate);
  }
  return accepted.sort((a, b) => a.start - b.start);
}

/** Hands out "<PREFIX_n>" per prefix in order of first appearance; the same value keeps its placeholder. */
class Placeholders {
  readonly mapping: MappingEntry[] = [];
  /** Per prefix: each value's placeholder. */
  private readonly byPrefix = new Map<string, Map<string, string>>();

  for(prefix: string, value: string, detector: DetectorId): string {
    let values = this.byPrefix.get(prefix);
    if (!values) this.byPrefix.set(prefix, (values = new Map()));
    const known = values.get(value);
    if (known) return known;
    const placeholder = `<${prefix}_${values.size + 1}>`;
    values.set(value, placeholder);
    this.mapping.push({ placeholder, original: value, detector });
    return placeholder;
  }
}

export function redact(text: string, options: RedactOptions = {}): RedactResult {
  const style = options.style ?? 'label';
  const accepted = resolveOverlaps(collect(text, options), text.length);
  const placeholders = new Placeholders();
  const pieces: string[] = [];
  const matches: RedactMatch[] = [];
  const findings = new Map<DetectorId, Finding>();
  let copied = 0;
  let line = 1;
  let nextBreak = text.indexOf('\n');
  for (const { start, end, detector } of accepted) {
    const { label, tag, prefix } = detectorById(detector)!;
    const value = text.slice(start, end);
    matches.push({ start, end, detector, value });
    while (nextBreak >= 0 && nextBreak < start) {
      line++;
      nextBreak = text.indexOf('\n', nextBreak + 1);
    }
    const finding = findings.get(detector);
    if (finding) finding.count++;
    else findings.set(detector, { detector, label, count: 1, firstLine: line });
    pieces.push(text.slice(copied, start));
    pieces.push(
      style === 'label'
        ? `[REDACTED:${tag}]`
        : style === 'partial'
          ? maskPartial(value, detector)
          : placeholders.for(prefix, value, detector),
    );
    copied = end;
  }
  pieces.push(text.slice(copied));
  const sortedFindings = [...findings.values()].sort((a, b) => a.firstLine - b.firstLine || b.count - a.count);
  return {
    output: pieces.join(''),
    matches,
    findings: sortedFindings,
    mapping: style === 'placeholder' ? placeholders.mapping : [],
    total: matches.length,
    types: findings.size,
  };
}
