import type { Match } from '../../lib/regex';
import { matchPosition } from './texts';

const shownValue = (value: string | null) =>
  value === null ? <em>not matched</em> : value === '' ? <em>empty</em> : <code>{value}</code>;

export function MatchList({ matches }: { matches: readonly Match[] }) {
  return (
    <ol className="regex-matches" aria-label="Matches">
      {matches.map((match, index) => (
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
    </ol>
  );
}
