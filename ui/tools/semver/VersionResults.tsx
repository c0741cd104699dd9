import { RowSpacer, VirtualRows } from '../../widgets';
import type { CheckReport, Status, VersionCheck } from './semverCore';

export const STATUS_LABELS: Record<Status, string> = {
  match: 'Matches',
  miss: 'No match',
  prerelease: 'Pre-release excluded',
  unstable: 'Matches, not stable enough',
};

/** The normalized form is worth showing only when it says something the input does not. */
function shownNormalized(input: string, normalized: string): string | null {
  return normalized === '' || normalized === input || normalized === `${input}.0` ? null : normalized;
}

/** Tall enough for a version with its normalized form under it. */
const ROW_HEIGHT = 52;

function ResultRow({ check, index }: { check: VersionCheck; index: number }) {
  const normalized = shownNormalized(check.input, check.normalized);
  return (
    <tr aria-rowindex={index + 2}>
      <td>
        <code>{check.input}</code>
        {normalized && <div className="semver-muted semver-small">{normalized}</div>}
      </td>
      <td>
        {check.status ? (
          <span className={`semver-status semver-status-${check.status}`}>{STATUS_LABELS[check.status]}</span>
        ) : (
          <span className={check.normalized ? 'semver-muted' : 'semver-error'}>{check.error}</span>
        )}
        {/* The space keeps "Matches" and "Highest" two words for a screen reader. */}
        {check.highest && (
          <>
            {' '}
            <span className="semver-badge">Highest</span>
          </>
        )}
      </td>
    </tr>
  );
}

export function VersionResults({ report }: { report: CheckReport }) {
  const { checks } = report;
  if (checks.length === 0) return <p className="semver-muted">Add versions to see which ones match.</p>;
  return (
    <>
      <VirtualRows count={checks.length} rowHeight={ROW_HEIGHT} label="Results list">
        {({ start, end, before, after }) => (
          <table className="semver-results" aria-label="Results" aria-rowcount={checks.length + 1}>
            <thead>
              <tr aria-rowindex={1}>
                <th scope="col">Version</th>
                <th scope="col">Result</th>
              </tr>
            </thead>
            <tbody>
              <RowSpacer height={before} columns={2} />
              {checks.slice(start, end).map((check, at) => (
                <ResultRow key={start + at} check={check} index={start + at} />
              ))}
              <RowSpacer height={after} columns={2} />
            </tbody>
          </table>
        )}
      </VirtualRows>
      {report.summary && <p className="semver-summary">{report.summary}</p>}
    </>
  );
}
