import { TriangleAlert } from 'lucide-react';
import { FindingRow } from './FindingRow';
import { groupFindings, type Finding } from './findings';
import './metadata.css';

export interface FindingGroupsProps {
  findings: readonly Finding[];
  /** Whether the screen shows the finding as removed. */
  removed: (finding: Finding) => boolean;
}

/** The findings under their kind headings, the AI group marked with a warning glyph. */
export function FindingGroups({ findings, removed }: FindingGroupsProps) {
  return (
    <div className="finding-groups">
      {groupFindings(findings).map((group) => (
        <section key={group.kind} className="finding-group" data-kind={group.kind} aria-label={group.heading}>
          <h3 className="finding-group__heading">
            {group.kind === 'ai' && <TriangleAlert size={14} aria-hidden />}
            {group.heading}
          </h3>
          <ul className="finding-group__rows">
            {group.findings.map((finding, index) => (
              <FindingRow key={index} finding={finding} removed={removed(finding)} />
            ))}
          </ul>
        </section>
      ))}
    </div>
  );
}
