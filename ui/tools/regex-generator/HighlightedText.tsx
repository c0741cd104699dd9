// The test text over a layer that marks the matches. The layer shows the same
// text in the same metrics, follows the text area's scrolling, and ends with a
// zero-width space so that a final line break keeps its height.
import { useRef } from 'react';
import type { Match } from '../../lib/regex';
import { CodeTextarea } from '../../widgets';
import { highlightSegments } from './highlight';

export const TEXT_ID = 'regex-test-text';

export function HighlightedText({
  text,
  matches,
  onChange,
}: {
  text: string;
  matches: readonly Match[];
  onChange: (text: string) => void;
}) {
  const layer = useRef<HTMLDivElement>(null);
  const follow = (event: React.UIEvent<HTMLTextAreaElement>) => {
    if (!layer.current) return;
    layer.current.scrollTop = event.currentTarget.scrollTop;
    layer.current.scrollLeft = event.currentTarget.scrollLeft;
  };
  return (
    <div className="regex-text">
      <div className="regex-highlight" ref={layer} aria-hidden="true">
        {highlightSegments(text, matches).map((segment, index) =>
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
      <CodeTextarea
        id={TEXT_ID}
        className="regex-text-input"
        value={text}
        onChange={onChange}
        onScroll={follow}
        placeholder="Enter text to test against the pattern"
        spellCheck={false}
      />
    </div>
  );
}
