// Text areas for lists that may be very long: past a million characters only the
// start is shown, read-only, since laying out a text area that long stalls the
// page for seconds.
import { countedWord } from '../../lib/countedWord';
import { CodeTextarea, TextPreview } from '../../widgets';

const EDITABLE_LIMIT = 1_000_000;
// At about a quarter of a second per megabyte of text area, this start shows in some 25 ms.
const SHOWN_CHARACTERS = 100_000;

const note = (length: number, editable: boolean) =>
  `Showing the first ${countedWord(SHOWN_CHARACTERS, 'character')} of ${countedWord(length, 'character')}. ` +
  (editable ? 'The text is too long to edit here. Clear removes it.' : 'Copy gives the whole result.');

export function LinesInput(props: { id?: string; label?: string; value: string; onChange: (text: string) => void; placeholder: string }) {
  if (props.value.length > EDITABLE_LIMIT) {
    return <TextPreview id={props.id} label={props.label} wrap="off" text={props.value} shown={SHOWN_CHARACTERS} note={note(props.value.length, true)} />;
  }
  return (
    <CodeTextarea id={props.id} aria-label={props.label} value={props.value} onChange={props.onChange} placeholder={props.placeholder} />
  );
}

/** A result is never edited, so only as much as the preview holds goes in its text area. */
export function LinesOutput({ label, value }: { label: string; value: string }) {
  if (value.length > SHOWN_CHARACTERS) {
    return <TextPreview label={label} wrap="off" text={value} shown={SHOWN_CHARACTERS} note={note(value.length, false)} />;
  }
  return <CodeTextarea readOnly aria-label={label} value={value} />;
}
