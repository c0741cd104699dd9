import { countedWord } from '../../lib/countedWord';
import { EDITABLE_LIMIT } from './editableLimit';
import { TextPreview } from './TextPreview';

export { EDITABLE_LIMIT };
/** How much of a long text a read-only box holds. */
export const SHOWN_CHARACTERS = 200_000;

export const isLongInput = (text: string) => text.length > EDITABLE_LIMIT;

/** The start of an input too long to edit, under a note that says so. */
export function LongInputPreview({ text, id, className }: { text: string; id?: string; className?: string }) {
  return (
    <TextPreview
      id={id}
      wrap="off"
      text={text}
      shown={SHOWN_CHARACTERS}
      className={className}
      note={`Showing the first ${countedWord(SHOWN_CHARACTERS, 'character')} of ${countedWord(text.length, 'character')}. The text is too long to edit here. Clear removes it.`}
    />
  );
}

/** A result shown read-only: beyond SHOWN_CHARACTERS only its start, under a note that the copy button takes it all. */
export function OutputPreview({
  text,
  id,
  label,
  className,
  wrap,
}: {
  text: string;
  id?: string;
  label?: string;
  className?: string;
  wrap?: 'off' | 'soft';
}) {
  return (
    <TextPreview
      id={id}
      text={text}
      shown={SHOWN_CHARACTERS}
      label={label}
      className={className}
      wrap={wrap}
      note={outputCutNote(text)}
    />
  );
}

/** What a read-only result box says when it holds only the start of `text`. */
export function outputCutNote(text: string): string | undefined {
  return text.length > SHOWN_CHARACTERS
    ? `Showing the first ${countedWord(SHOWN_CHARACTERS, 'character')} of ${countedWord(text.length, 'character')}. Copy copies all of it.`
    : undefined;
}
