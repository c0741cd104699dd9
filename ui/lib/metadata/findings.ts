// The finding model both metadata cleaners show, as the core's engines write it
// (core/lib/metadata/finding.h), and the grouping the screens use.

export type FindingKind = 'ai' | 'location' | 'camera' | 'provenance' | 'text' | 'color-profile' | 'other';

export interface Finding {
  kind: FindingKind;
  label: string;
  detail: string;
  /** The full value, when the detail shortens it or it has line breaks. */
  raw?: string;
  source: string;
  removable: boolean;
}

/** The kinds in display order, with their group headings. */
export const FINDING_KINDS: readonly { kind: FindingKind; heading: string }[] = [
  { kind: 'ai', heading: 'AI generation' },
  { kind: 'location', heading: 'Location' },
  { kind: 'camera', heading: 'Camera and capture' },
  { kind: 'provenance', heading: 'Provenance and authorship' },
  { kind: 'text', heading: 'Text and comments' },
  { kind: 'color-profile', heading: 'Color profile' },
  { kind: 'other', heading: 'Other' },
];

export interface FindingGroup {
  kind: FindingKind;
  heading: string;
  findings: Finding[];
}

/** The findings by kind, in display order; kinds without findings are left out. */
export function groupFindings(findings: readonly Finding[]): FindingGroup[] {
  return FINDING_KINDS.map(({ kind, heading }) => ({
    kind,
    heading,
    findings: findings.filter((finding) => finding.kind === kind),
  })).filter((group) => group.findings.length > 0);
}

/** What a clean copy still holding these findings tells a person: not the colour profile, JFIF or orientation. */
export function meaningfulFindings(findings: readonly Finding[]): Finding[] {
  return findings.filter(
    (finding) => finding.kind !== 'color-profile' && finding.label !== 'JFIF header' && finding.label !== 'Orientation',
  );
}

/** "1 item", "3 items". */
export function itemCount(count: number): string {
  return `${count} item${count === 1 ? '' : 's'}`;
}
