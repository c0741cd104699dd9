import { useId } from 'react';
import { CopyButton, FormCard } from '../../widgets';
import type { Ecosystem } from './ecosystems';
import type { CompareReport, NextVersion } from './semverCore';

const SIGNS = { '-1': '<', '0': '=', '1': '>' } as const;

interface CompareCardProps {
  ecosystem: Ecosystem;
  first: string;
  second: string;
  preid: string;
  onFirst: (text: string) => void;
  onSecond: (text: string) => void;
  onPreid: (text: string) => void;
  compare: CompareReport | undefined;
  next: NextVersion[];
}

export function CompareCard(props: CompareCardProps) {
  const { ecosystem, compare, next } = props;
  const firstId = useId();
  const secondId = useId();
  const preidId = useId();
  const sign = !compare ? '' : compare.error ? '?' : SIGNS[String(compare.order) as keyof typeof SIGNS];
  const withPreid = ecosystem.id === 'npm' || ecosystem.id === 'cargo';
  return (
    <FormCard
      title="Compare Versions"
      description={`Order two versions by the ${ecosystem.label} rules and see the change between them.`}
    >
      <div className="semver-compare-row">
        <div className="semver-field">
          <label htmlFor={firstId}>First version</label>
          <input
            id={firstId}
            className="semver-input"
            value={props.first}
            spellCheck={false}
            aria-invalid={compare?.side === 1 ? true : undefined}
            onChange={(event) => props.onFirst(event.target.value)}
          />
        </div>
        <span className="semver-sign" aria-label="Order">
          {sign}
        </span>
        <div className="semver-field">
          <label htmlFor={secondId}>Second version</label>
          <input
            id={secondId}
            className="semver-input"
            value={props.second}
            spellCheck={false}
            aria-invalid={compare?.side === 2 ? true : undefined}
            onChange={(event) => props.onSecond(event.target.value)}
          />
        </div>
      </div>
      {compare?.error ? (
        <p className="semver-error" role="alert">
          {compare.error}
        </p>
      ) : (
        compare && (
          <div className="semver-explanation">
            <p className="semver-sentence">{compare.sentence}</p>
            <p className="semver-sentence">Change between them: {compare.change}</p>
            {compare.note && <p className="semver-note">{compare.note}</p>}
          </div>
        )
      )}
      {compare && compare.side !== 1 && (
        <div className="semver-next">
          <h3 className="semver-heading">Next versions after {props.first.trim()}</h3>
          {withPreid && (
            <div className="semver-field semver-preid">
              <label htmlFor={preidId}>Pre-release id</label>
              <input
                id={preidId}
                className="semver-input"
                value={props.preid}
                placeholder="rc"
                spellCheck={false}
                onChange={(event) => props.onPreid(event.target.value)}
              />
            </div>
          )}
          <ul className="semver-next-list" aria-label="Next versions">
            {next.map((entry) => (
              <li key={entry.label}>
                <span className="semver-next-label">{entry.label}</span>
                <code>{entry.version}</code>
                <CopyButton value={entry.version} iconOnly accessibleName={`Copy ${entry.label.toLowerCase()} version`} />
              </li>
            ))}
          </ul>
        </div>
      )}
    </FormCard>
  );
}
