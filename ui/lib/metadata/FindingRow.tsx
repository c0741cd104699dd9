import { useState } from 'react';
import { CopyButton } from '../../widgets';
import type { Finding } from './findings';

export interface FindingRowProps {
  finding: Finding;
  /** Whether the screen says this finding goes with the clean copy. */
  removed: boolean;
}

const MAX_ROWS = 14;

/** One finding: label and source, the detail with Removed or Kept, the full value on demand, and copy. */
export function FindingRow({ finding, removed }: FindingRowProps) {
  const [open, setOpen] = useState(false);
  const { label, raw } = finding;
  return (
    <li className="finding-row">
      <div className="finding-row__head">
        <div className="finding-row__label">
          <span>{label}</span>
          <small className="finding-row__source">{finding.source}</small>
        </div>
        <div className="finding-row__value">
          <span className="finding-row__detail">{finding.detail}</span>
          <span className="finding-row__badge" data-removed={removed}>
            {removed ? 'Removed' : 'Kept'}
          </span>
          {raw !== undefined && (
            <button
              type="button"
              className="finding-row__toggle"
              aria-expanded={open}
              aria-label={open ? `Hide full value of ${label}` : `Show full value of ${label}`}
              onClick={() => setOpen((shown) => !shown)}
            >
              {open ? 'Hide' : 'Show full value'}
            </button>
          )}
          <CopyButton value={raw ?? finding.detail} accessibleName={`Copy ${label}`} iconOnly />
        </div>
      </div>
      {open && raw !== undefined && (
        <textarea
          className="finding-row__raw"
          readOnly
          aria-label={`Full value of ${label}`}
          rows={Math.min(raw.split('\n').length + 1, MAX_ROWS)}
          value={raw}
        />
      )}
    </li>
  );
}
