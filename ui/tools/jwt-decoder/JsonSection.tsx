// A titled block of text with its copy button: the decoded header and payload,
// and the derived public key and JWK.
import { memo, useMemo } from 'react';
import { capText, CappedTextNote, CodeBlock, CopyButton } from '../../widgets';

/** A block shows the start of a long payload; its copy button takes all of it. */
const SHOWN_LINES = 2000;
const SHOWN_CHARACTERS = 100_000;

// The decoded view re-renders every second for its time claims; the blocks change only with the token.
export const JsonSection = memo(function JsonSection({ title, text, copyLabel }: { title: string; text: string; copyLabel: string }) {
  const { shown, note } = useMemo(() => capText(text, SHOWN_LINES, SHOWN_CHARACTERS), [text]);
  return (
    <section className="jwt-section" aria-label={title}>
      <div className="jwt-section-head">
        <h3>{title}</h3>
        <CopyButton value={text} label={copyLabel} />
      </div>
      {note && <CappedTextNote>{note}</CappedTextNote>}
      <CodeBlock text={shown} />
    </section>
  );
});
