import { CopyButton } from '../../widgets';
import type { CheckReport } from './semverCore';

/** The normalized range with its sentences and notes, or the range's error. */
export function RangeExplanation({ report }: { report: CheckReport }) {
  if (report.rangeError !== null) {
    return (
      <p className="semver-error" role="alert">
        {report.rangeError}
      </p>
    );
  }
  return (
    <div className="semver-explanation">
      <div className="semver-normalized">
        <code aria-label="Normalized range">{report.normalized}</code>
        <CopyButton value={report.normalized} iconOnly accessibleName="Copy normalized range" />
      </div>
      {report.sentences.map((sentence, index) =>
        index === 0 ? (
          <p key={index} className="semver-sentence">
            {sentence}
          </p>
        ) : (
          <p key={index} className="semver-sentence">
            <span className="semver-muted">or </span>
            {sentence.charAt(0).toLowerCase() + sentence.slice(1)}
          </p>
        ),
      )}
      {report.notes.map((note) => (
        <p key={note} className="semver-note">
          {note}
        </p>
      ))}
    </div>
  );
}
