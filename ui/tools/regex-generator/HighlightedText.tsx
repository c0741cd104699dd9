// The test text over a layer that marks the matches. The layer shows the same
// text in the same metrics, moves with the text area's vertical and horizontal
// scrolling, draws only the lines near the view, and ends with a zero-width space
// so that a final line break keeps its height.
import { useLayoutEffect, useMemo, useRef, useState } from 'react';
import type { Match } from '../../lib/regex';
import { CodeTextarea, type CodeTextareaHandle } from '../../widgets';
import { LINE_HEIGHT, lineStarts, visibleSlice } from './visibleLines';

export const TEXT_ID = 'regex-test-text';

// Until the text area is measured, a tall view: too many lines drawn, never too few.
const FIRST_HEIGHT = 2000;

export function HighlightedText({
  text,
  matches,
  onChange,
}: {
  text: string;
  matches: readonly Match[];
  onChange: (text: string) => void;
}) {
  const editor = useRef<CodeTextareaHandle>(null);
  const [view, setView] = useState({ top: 0, left: 0, height: FIRST_HEIGHT });
  const measure = () => {
    const area = editor.current?.element;
    if (!area) return;
    const next = { top: area.scrollTop, left: area.scrollLeft, height: area.clientHeight || FIRST_HEIGHT };
    setView((current) =>
      current.top === next.top && current.left === next.left && current.height === next.height ? current : next,
    );
  };
  // A new text can move the scroll position (a shorter text, a cleared field).
  useLayoutEffect(measure, [text]);

  const starts = useMemo(() => lineStarts(text), [text]);
  const { firstLine, segments } = visibleSlice(text, starts, matches, view.top, view.height);
  const offset = `translate(${-view.left}px, ${firstLine * LINE_HEIGHT - view.top}px)`;

  return (
    <div className="regex-text">
      <div className="regex-highlight" aria-hidden="true">
        <div className="regex-highlight-lines" style={{ transform: offset }}>
          {segments.map((segment, index) =>
            segment.match === undefined ? (
              segment.text
            ) : (
              <mark key={index} data-alternate={segment.match % 2 === 1 || undefined}>
                {segment.text}
              </mark>
            ),
          )}
          {'\u200B'}
        </div>
      </div>
      <CodeTextarea
        ref={editor}
        id={TEXT_ID}
        className="regex-text-input"
        value={text}
        onChange={onChange}
        onScroll={measure}
        placeholder="Enter text to test against the pattern"
        spellCheck={false}
      />
    </div>
  );
}
