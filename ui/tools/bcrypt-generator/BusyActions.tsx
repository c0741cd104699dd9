import { LoaderCircle } from 'lucide-react';

/** A tab's action: its button, which spins with `busyLabel` while the worker runs, and Cancel beside it meanwhile. */
export function BusyActions(props: {
  label: string;
  busyLabel: string;
  busy: boolean;
  disabled: boolean;
  onRun: () => void;
  onCancel: () => void;
}) {
  const { label, busyLabel, busy, disabled, onRun, onCancel } = props;
  return (
    <div className="bcrypt-actions">
      <button type="button" className="form-button form-button--primary" disabled={busy || disabled} onClick={onRun}>
        {busy ? (
          <>
            <LoaderCircle size={14} className="bcrypt-spinner" aria-hidden="true" />
            {busyLabel}
          </>
        ) : (
          label
        )}
      </button>
      {busy && (
        <button type="button" className="form-button" onClick={onCancel}>
          Cancel
        </button>
      )}
    </div>
  );
}
