import { TextPreview } from '../../widgets';
import { countedWord } from '../../lib/countedWord';
import { INPUT_ID } from './JsonInput';

/**
 * Laying out a text area costs the page more than a second per megabyte of text, all
 * of it on the page's thread, so an input longer than this is not put into one: its
 * start is shown read-only, and the whole text is read in the viewer's worker.
 */
export const EDITABLE_LIMIT = 1_000_000;
const SHOWN_CHARACTERS = 200_000;

export const isLongInput = (text: string) => text.length > EDITABLE_LIMIT;

/** The start of an input too long to edit, under a note that says so. */
export function LongInput({ text }: { text: string }) {
  return (
    <TextPreview
      id={INPUT_ID}
      wrap="off"
      text={text}
      shown={SHOWN_CHARACTERS}
      note={`Showing the first ${countedWord(SHOWN_CHARACTERS, 'character')} of ${countedWord(text.length, 'character')}. The text is too long to edit here. Clear removes it.`}
    />
  );
}
