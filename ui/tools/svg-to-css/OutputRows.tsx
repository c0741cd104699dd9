import { memo } from 'react';
import { formatByteSize } from '../../lib/byteSize';
import { CopyButton, outputCutNote, SHOWN_CHARACTERS } from '../../widgets';

export interface OutputRow {
  label: string;
  text: string;
}

const MOST_ROWS = 12;

// Engines without field-sizing still show the whole of a short text. Lines are counted only
// up to the most rows shown: splitting megabytes into lines on every render held the page.
function rowsFor(text: string): number {
  let lines = 1;
  for (let at = text.indexOf('\n'); at !== -1 && lines < MOST_ROWS; at = text.indexOf('\n', at + 1)) lines++;
  return Math.min(MOST_ROWS, Math.max(lines, Math.ceil(text.length / 90)));
}

export const utf8Size = (text: string) => new TextEncoder().encode(text).length;

/**
 * One row per output: its label and size, the text in a read-only box that grows with it
 * (only the start of a long one: megabytes in a text area hold the page), a copy button.
 */
export function OutputRows({ rows }: { rows: readonly OutputRow[] }) {
  return (
    <div className="svg-outputs">
      {rows.map(({ label, text }) => (
        <Row key={label} label={label} text={text} />
      ))}
    </div>
  );
}

// A row is drawn again only when its text changes: its size and note read the whole text.
const Row = memo(function Row({ label, text }: OutputRow) {
  return (
    <div className="svg-output">
      <div className="svg-output-head">
        <span className="svg-output-label">{label}</span>
        <span className="svg-output-size">{formatByteSize(utf8Size(text))}</span>
        {outputCutNote(text) && <span className="svg-output-note">{outputCutNote(text)}</span>}
      </div>
      <textarea
        className="svg-output-text"
        aria-label={label}
        readOnly
        value={text.length > SHOWN_CHARACTERS ? text.slice(0, SHOWN_CHARACTERS) : text}
        spellCheck={false}
        rows={rowsFor(text)}
      />
      <CopyButton value={text} iconOnly accessibleName={`Copy ${label}`} />
    </div>
  );
});
