import { memo, useId, useMemo } from 'react';
import { capText, CappedTextNote, CopyButton } from '../../widgets';

/** A box (eight lines tall) holds the start of a long result; its copy button takes all of it. */
const SHOWN_LINES = 100;
const SHOWN_CHARACTERS = 10_000;

/** One result: its label, a read-only box as tall as its lines, and a copy button. */
export const CaseRow = memo(function CaseRow({ label, value }: { label: string; value: string }) {
  const id = useId();
  const { shown, shownLines, note } = useMemo(() => capText(value, SHOWN_LINES, SHOWN_CHARACTERS), [value]);
  const noteId = `${id}-note`;
  return (
    <div className="case-row">
      <label className="case-row-label" htmlFor={id}>
        {label}
      </label>
      <div className="case-row-result">
        {note && (
          <CappedTextNote id={noteId}>{note}</CappedTextNote>
        )}
        <textarea
          id={id}
          className="case-row-box"
          readOnly
          rows={Math.max(1, shownLines)}
          value={shown}
          aria-describedby={note ? noteId : undefined}
        />
      </div>
      <CopyButton value={value} label={`Copy ${label}`} iconOnly />
    </div>
  );
});
