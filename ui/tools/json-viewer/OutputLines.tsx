import { memo, useMemo, useRef, useState, type CSSProperties, type UIEvent } from 'react';
import { highlightJsonLine } from './highlightJson';
import { LINE_HEIGHT, OUTPUT_PADDING, lineAt, lineStarts, scrollHeight, visibleLines } from './outputWindow';
import { useElementHeight } from './useElementHeight';

// A line longer than this shows its start only (the copy button gives all of it), and
// only the start of a long line is coloured: one minified megabyte is one line.
const SHOWN_CHARACTERS = 100_000;
const COLOURED_CHARACTERS = 10_000;

export interface OutputLinesProps {
  text: string;
  highlight: boolean;
  labelledBy: string;
}

/** The numbered lines of the output, drawn only where they are in view. */
export function OutputLines({ text, highlight, labelledBy }: OutputLinesProps) {
  const scroller = useRef<HTMLDivElement>(null);
  const [scrollTop, setScrollTop] = useState(0);
  const viewport = useElementHeight(scroller);
  const starts = useMemo(() => lineStarts(text), [text]);
  const widest = useMemo(() => longestLine(text, starts), [text, starts]);
  const lineCount = starts.length;
  const { first, end, top } = visibleLines(scrollTop, viewport || 600, lineCount);
  const digits = String(lineCount).length;

  const rows = [];
  for (let index = first; index < end; index++) {
    rows.push(<OutputLine key={index} number={index + 1} line={lineAt(text, starts, index)} highlight={highlight} />);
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
        style={{ height: scrollHeight(lineCount) + 2 * OUTPUT_PADDING, minWidth: `calc(${Math.min(widest, SHOWN_CHARACTERS)}ch + ${digits + 5}ch)` }}
      >
        <div className="json-output-rows" style={{ transform: `translateY(${top}px)` }}>
          {rows}
        </div>
      </div>
    </div>
  );
}

function longestLine(text: string, starts: Uint32Array): number {
  let widest = 0;
  for (let i = 0; i < starts.length; i++) {
    const end = i + 1 < starts.length ? starts[i + 1] - 1 : text.length;
    widest = Math.max(widest, end - starts[i]);
  }
  return widest;
}

const OutputLine = memo(function OutputLine({ number, line, highlight }: { number: number; line: string; highlight: boolean }) {
  const shown = line.length > SHOWN_CHARACTERS ? line.slice(0, SHOWN_CHARACTERS) : line;
  const coloured = highlight ? shown.slice(0, COLOURED_CHARACTERS) : '';
  const rest = highlight ? shown.slice(COLOURED_CHARACTERS) : shown;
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
        {shown.length < line.length && <span className="json-output-cut">…</span>}
      </span>
    </div>
  );
});
