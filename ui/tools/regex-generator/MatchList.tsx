import { useEffect, useRef, useState } from 'react';
import type { Match } from '../../lib/regex';
import { matchPosition } from './texts';

// A thousand entries at once hold the page for longer than a frame: the list grows
// by this many as its end scrolls into view.
const STEP = 100;

const shownValue = (value: string | null) =>
  value === null ? <em>not matched</em> : value === '' ? <em>empty</em> : <code>{value}</code>;

export function MatchList({ matches }: { matches: readonly Match[] }) {
  const [shown, setShown] = useState({ matches, count: STEP });
  if (shown.matches !== matches) setShown({ matches, count: STEP });
  const count = shown.matches === matches ? shown.count : STEP;
  const end = useRef<HTMLLIElement>(null);
  useEffect(() => {
    if (!end.current || typeof IntersectionObserver === 'undefined') return;
    const observer = new IntersectionObserver((entries) => {
      if (entries.some((entry) => entry.isIntersecting)) setShown((current) => ({ ...current, count: current.count + STEP }));
    });
    observer.observe(end.current);
    return () => observer.disconnect();
  }, [count, matches]);

  return (
    <ol className="regex-matches" aria-label="Matches">
      {matches.slice(0, count).map((match, index) => (
        <li key={index} className="regex-match" data-alternate={index % 2 === 1 || undefined}>
          <div className="regex-match-head">
            <span className="regex-match-title">Match {index + 1}</span>
            <span className="regex-match-position">{matchPosition(match.index, match.end)}</span>
            <span className="regex-match-value">{shownValue(match.value)}</span>
          </div>
          {match.groups.map((group) => (
            <div key={group.number} className="regex-group">
              <span className="regex-group-name">{group.name === null ? group.number : `${group.number} ${group.name}`}</span>
              <span className="regex-match-value">{shownValue(group.value)}</span>
            </div>
          ))}
        </li>
      ))}
      {count < matches.length && <li ref={end} className="regex-matches-more" aria-hidden="true" />}
    </ol>
  );
}
