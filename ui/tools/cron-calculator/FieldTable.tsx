import { useEffect, useRef, useState } from 'react';
import type { FieldRow } from './cronCore';

interface FieldInputProps {
  row: FieldRow;
  onEdit(text: string): void;
}

/** A field's token; it keeps what is typed while it has focus, then follows the line again. */
function FieldInput({ row, onEdit }: FieldInputProps) {
  const [draft, setDraft] = useState(row.token);
  const ref = useRef<HTMLInputElement>(null);
  useEffect(() => {
    if (document.activeElement !== ref.current) setDraft(row.token);
  }, [row.token]);
  return (
    <input
      ref={ref}
      className="form-field form-field--mono cron-field-input"
      aria-label={`${row.label} field`}
      aria-invalid={row.failing || undefined}
      value={draft}
      spellCheck={false}
      onChange={(event) => {
        const text = event.target.value.replace(/\s+/g, '');
        setDraft(text);
        if (text !== '') onEdit(text);
      }}
      onBlur={() => setDraft(row.token)}
    />
  );
}

export function FieldTable({ rows, onEdit }: { rows: FieldRow[]; onEdit(index: number, text: string): void }) {
  return (
    <table className="cron-fields" aria-label="Field breakdown">
      <thead>
        <tr>
          <th scope="col">Field</th>
          <th scope="col">Value</th>
          <th scope="col">Meaning</th>
        </tr>
      </thead>
      <tbody>
        {rows.map((row, index) => (
          <tr key={row.label}>
            <th scope="row">{row.label}</th>
            <td>
              <FieldInput row={row} onEdit={(text) => onEdit(index, text)} />
            </td>
            <td className={row.failing ? 'cron-field-error' : undefined}>
              {row.meaning}
              {row.values && <span className="cron-field-values">{row.values}</span>}
            </td>
          </tr>
        ))}
      </tbody>
    </table>
  );
}
