import { CopyButton, ResultList } from '../../widgets';
import { BinaryBits } from './BinaryBits';
import type { ValueRow } from './ipCidrCore';

/** Labelled values, each with a copy button "Copy <label in lower case>"; binary rows mark their network bits. */
export function ValueRows({ rows, label }: { rows: readonly ValueRow[]; label: string }) {
  return (
    <div className="ip-cidr-values">
      <ResultList
        label={label}
        rows={rows.map((row) => ({
          label: row.label,
          value:
            row.binaryPrefix === undefined ? row.shown : <BinaryBits bits={row.shown} prefix={row.binaryPrefix} />,
          extra: <CopyButton value={row.copied} iconOnly label={`Copy ${row.label.toLowerCase()}`} />,
        }))}
      />
    </div>
  );
}
