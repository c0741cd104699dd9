import { CopyButton, ResultList } from '../../widgets';
import type { ValueRow } from './numberBaseCore';

/** Rows of digits, each with an icon-only copy button that copies them without grouping spaces. */
export function ValueRows({ rows, label }: { rows: readonly ValueRow[]; label: string }) {
  return (
    <ResultList
      label={label}
      rows={rows.map((row) => ({
        label: row.label,
        value: row.shown,
        extra: <CopyButton value={row.digits} label={`Copy ${row.label}`} iconOnly />,
      }))}
    />
  );
}
