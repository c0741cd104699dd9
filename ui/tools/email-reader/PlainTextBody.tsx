// The Text tab. A message of many megabytes of plain text, wrapped whole in one block, held
// the page for seconds of layout; the tab shows its start and Copy text still takes all of it.
import { useMemo } from 'react';
import { capText, CappedTextNote } from '../../widgets';

const SHOWN_LINES = 2000;
const SHOWN_CHARACTERS = 100_000;

export function PlainTextBody({ text }: { text: string }) {
  const { shown, note } = useMemo(() => capText(text, SHOWN_LINES, SHOWN_CHARACTERS), [text]);
  return (
    <>
      {note && <CappedTextNote>{note}</CappedTextNote>}
      <pre className="mail-reader-text">{shown}</pre>
    </>
  );
}
