import { formatByteSize } from '../../lib/byteSize';
import { TextPreview } from '../../widgets';

/**
 * A text area costs the page a quarter of a second per megabyte of text in Chromium and
 * several times that in the desktop window's engine (20 MB decoded there held the page
 * for 4 s with a megabyte shown, under 1 s with this), so a longer text is shown
 * read-only up to this many characters, with a note saying so.
 */
export const SHOWN_LIMIT = 200_000;

export const isLongText = (text: string) => text.length > SHOWN_LIMIT;

/** Read-only text; beyond SHOWN_LIMIT only its start, under a note that ends with `afterCut`. */
export function LongText({ text, label, afterCut }: { text: string; label: string; afterCut: string }) {
  const note = isLongText(text)
    ? `Showing the first ${formatByteSize(SHOWN_LIMIT)} of ${formatByteSize(text.length)}. ${afterCut}`
    : undefined;
  return <TextPreview text={text} shown={SHOWN_LIMIT} note={note} label={label} className="base64-editor base64-output" />;
}
