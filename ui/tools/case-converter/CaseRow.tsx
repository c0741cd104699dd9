import { useId } from 'react';
import { CopyButton } from '../../widgets';

/** One result: its label, a read-only box as tall as its lines, and a copy button. */
export function CaseRow({ label, value }: { label: string; value: string }) {
  const id = useId();
  return (
    <div className="case-row">
      <label className="case-row-label" htmlFor={id}>
        {label}
      </label>
      <textarea id={id} className="case-row-box" readOnly rows={Math.max(1, value.split('\n').length)} value={value} />
      <CopyButton value={value} label={`Copy ${label}`} iconOnly />
    </div>
  );
}
