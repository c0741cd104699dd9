// The Decoded pane: validity, time claims, header, payload and signature.
import { CopyButton, ResultList, type ResultRow } from '../../widgets';
import { JsonSection } from './JsonSection';
import type { TimeClaimRow } from './timeClaims';

function claimText(row: TimeClaimRow): string {
  if (row.date === null) return JSON.stringify(row.value) ?? String(row.value);
  return `${new Date(row.date).toLocaleString()} (${row.relative})`;
}

export function DecodedView(props: {
  summary: string;
  stateTone: 'success' | 'danger' | 'warning';
  claims: readonly TimeClaimRow[];
  /** The header and payload as indented JSON. */
  header: string;
  payload: string;
  signature: string;
}) {
  const rows: ResultRow[] = [
    { label: 'Status', value: <span className={`jwt-tone jwt-tone--${props.stateTone}`}>{props.summary}</span> },
    ...props.claims.map((row) => ({
      label: row.label,
      value: (
        <span className="jwt-claim">
          <span>{claimText(row)}</span>
          {row.warning && <span className="jwt-claim-warning">{row.warning}</span>}
        </span>
      ),
      extra: <CopyButton value={claimText(row)} iconOnly accessibleName={`Copy ${row.label}`} />,
    })),
  ];
  return (
    <div className="jwt-decoded">
      <ResultList rows={rows} label="Claims" labelWidth={130} />
      <JsonSection title="Header" text={props.header} copyLabel="Copy header" />
      <JsonSection title="Payload" text={props.payload} copyLabel="Copy payload" />
      <ResultList rows={[{ label: 'Signature', value: <span className="jwt-signature">{props.signature}</span> }]} labelWidth={130} />
    </div>
  );
}
