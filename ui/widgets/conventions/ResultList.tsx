import type { ReactNode } from 'react';
import './resultList.css';

export interface ResultRow {
  label: string;
  /** Shown in the code font; an empty value shows a dash. Text, or text with a small tag. */
  value: ReactNode;
  extra?: ReactNode;
}

/** Label, value and an optional extra per row. */
export function ResultList({ rows, label }: { rows: readonly ResultRow[]; label?: string }) {
  return (
    <dl className="result-list" aria-label={label}>
      {rows.map((row) => (
        <div className="result-list-row" key={row.label}>
          <dt className="result-list-label">{row.label}</dt>
          <dd className="result-list-value">{row.value ? row.value : '—'}</dd>
          {row.extra !== undefined && <dd className="result-list-extra">{row.extra}</dd>}
        </div>
      ))}
    </dl>
  );
}
