import type { Finding } from '../../lib/redact';
import { ResultList } from '../../widgets';

export function FindingsList({ findings }: { findings: readonly Finding[] }) {
  return (
    <section className="redactor-list" aria-label="Findings">
      <h3 className="redactor-list-title">Findings</h3>
      {findings.length === 0 ? (
        <p className="redactor-list-note">No secrets or personal data found. Review the text before you share it.</p>
      ) : (
        <ResultList
          labelWidth={180}
          rows={findings.map((finding) => ({
            label: finding.label,
            value: `×${finding.count.toLocaleString()}`,
            extra: <span className="redactor-muted">First on line {finding.firstLine.toLocaleString()}</span>,
          }))}
        />
      )}
    </section>
  );
}
