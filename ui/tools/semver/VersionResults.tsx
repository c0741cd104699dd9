import type { CheckReport, Status } from './semverCore';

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

export function VersionResults({ report }: { report: CheckReport }) {
  if (report.checks.length === 0) return <p className="semver-muted">Add versions to see which ones match.</p>;
  return (
    <>
      <table className="semver-results" aria-label="Results">
        <thead>
          <tr>
            <th scope="col">Version</th>
            <th scope="col">Result</th>
          </tr>
        </thead>
        <tbody>
          {report.checks.map((check, index) => {
            const normalized = shownNormalized(check.input, check.normalized);
            return (
              <tr key={index}>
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
          })}
        </tbody>
      </table>
      {report.summary && <p className="semver-summary">{report.summary}</p>}
    </>
  );
}
