import { useState, type KeyboardEvent } from 'react';

/**
 * A labelled text field whose value is applied on Enter or on leaving the field, so that
 * typing does not apply every key; Escape restores the shown value, and a new value from
 * outside replaces the draft.
 */
export function CommitField({
  label,
  value,
  onCommit,
  className,
}: {
  label: string;
  value: string;
  onCommit: (value: string) => void;
  /** The label's class, for the tool's own layout. */
  className: string;
}) {
  const [draft, setDraft] = useState(value);
  const [shown, setShown] = useState(value);
  if (shown !== value) {
    setShown(value);
    setDraft(value);
  }
  const commit = () => {
    if (draft !== value) onCommit(draft);
  };
  const keyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === 'Enter') commit();
    if (event.key === 'Escape') setDraft(value);
  };
  return (
    <label className={className}>
      <span>{label}</span>
      <input className="toolbar-field" value={draft} onChange={(event) => setDraft(event.target.value)} onBlur={commit} onKeyDown={keyDown} />
    </label>
  );
}
