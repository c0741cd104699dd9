import { memo, useRef, useState, type CSSProperties, type UIEvent } from 'react';
import { highlightJsonLine } from './highlightJson';
import { LINE_HEIGHT, OUTPUT_PADDING, scrollHeight, visibleLines } from './outputWindow';
import { useElementHeight } from './useElementHeight';
import { decodeLine, lineCount, type Utf8Lines } from './utf8Lines';

// A line longer than this shows its start only (the copy button gives all of it), and
// only the start of a long line is coloured: one minified megabyte is one line.
const SHOWN_CHARACTERS = 100_000;
const COLOURED_CHARACTERS = 10_000;

export interface OutputLinesProps {
  lines: Utf8Lines;
  highlight: boolean;
  labelledBy: string;
}

/** The numbered lines of the output, drawn only where they are in view. */
export function OutputLines({ lines, highlight, labelledBy }: OutputLinesProps) {
  const scroller = useRef<HTMLDivElement>(null);
  const [scrollTop, setScrollTop] = useState(0);
  const viewport = useElementHeight(scroller);
  const count = lineCount(lines);
  const { first, end, top } = visibleLines(scrollTop, viewport || 600, count);
  const digits = String(count).length;
  // Counted in bytes, never fewer than the characters: at worst a little too wide.
  const width = Math.min(lines.widest, SHOWN_CHARACTERS);

  const rows = [];
  for (let index = first; index < end; index++) {
    const { text, cut } = decodeLine(lines, index, SHOWN_CHARACTERS);
    rows.push(<OutputLine key={index} number={index + 1} line={text} cut={cut} highlight={highlight} />);
  }

  return (
    <div
      ref={scroller}
      className="json-output"
      role="document"
      aria-labelledby={labelledBy}
      tabIndex={0}
      style={{ '--gutter-digits': digits } as CSSProperties}
      onScroll={(event: UIEvent<HTMLDivElement>) => setScrollTop(event.currentTarget.scrollTop)}
    >
      <div
        className="json-output-content"
        style={{ height: scrollHeight(count) + 2 * OUTPUT_PADDING, minWidth: `calc(${width}ch + ${digits + 5}ch)` }}
      >
        <div className="json-output-rows" style={{ transform: `translateY(${top}px)` }}>
          {rows}
        </div>
      </div>
    </div>
  );
}

interface OutputLineProps {
  number: number;
  line: string;
  /** Whether the line goes on past what is shown. */
  cut: boolean;
  highlight: boolean;
}

const OutputLine = memo(function OutputLine({ number, line, cut, highlight }: OutputLineProps) {
  const coloured = highlight ? line.slice(0, COLOURED_CHARACTERS) : '';
  const rest = highlight ? line.slice(COLOURED_CHARACTERS) : line;
  return (
    <div className="json-output-line" style={{ height: LINE_HEIGHT }}>
      <span className="json-output-number" aria-hidden="true">
        {number}
      </span>
      <span className="json-output-code">
        {coloured !== '' &&
          highlightJsonLine(coloured).map((token, i) =>
            token.kind === 'plain' ? token.text : (
              <span key={i} className={`json-token-${token.kind}`}>
                {token.text}
              </span>
            ),
          )}
        {rest}
        {cut && <span className="json-output-cut">…</span>}
      </span>
    </div>
  );
});
