import type { CSSProperties, ReactNode } from 'react';
import './resultList.css';

export interface ResultRow {
  label: string;
  /** Shown in the code font: text, or marked-up text (a small tag, say); an empty value shows a dash. */
  value: ReactNode;
  extra?: ReactNode;
}

/** Label, value and an optional extra per row; `labelWidth` (px) widens the label column. */
export function ResultList({ rows, label, labelWidth }: { rows: readonly ResultRow[]; label?: string; labelWidth?: number }) {
  const style = labelWidth === undefined ? undefined : ({ '--result-list-label-width': `${labelWidth}px` } as CSSProperties);
  return (
    <dl className="result-list" aria-label={label} style={style}>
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
