import { useState } from 'react';
import type { BuilderMode, BuilderOutcome } from './cronCore';

const MODE_LABELS: readonly [BuilderMode, string][] = [
  ['custom', 'Custom (preserve expression)'],
  ['every', 'Every value'],
  ['specific', 'Specific values'],
  ['range', 'Range'],
  ['interval', 'Interval from start'],
];

interface BuilderRowProps {
  label: string;
  text: string;
  apply(mode: BuilderMode, first: string, second: string): BuilderOutcome;
}

/** One field's pattern picker; the parent keys it by the field's text, so a changed field starts afresh. */
export function BuilderRow({ label, text, apply }: BuilderRowProps) {
  const [mode, setMode] = useState<BuilderMode>('custom');
  const [first, setFirst] = useState(text);
  const [second, setSecond] = useState('1');
  const [message, setMessage] = useState('');
  const paired = mode === 'range' || mode === 'interval';
  const firstName = `${label} ${paired ? 'start' : 'values'}`;
  const secondName = `${label} ${mode === 'range' ? 'end' : 'interval'}`;

  return (
    <div className="cron-builder-row">
      <div className="cron-builder-field">
        <span className="cron-builder-label">{label}</span>
        <code>{text}</code>
      </div>
      <div className="cron-builder-controls">
        <select
          className="form-field"
          aria-label={`${label} builder mode`}
          value={mode}
          onChange={(event) => {
            const next = event.target.value as BuilderMode;
            setMode(next);
            setFirst(next === 'custom' ? text : '1');
            setSecond('1');
            setMessage('');
          }}
        >
          {MODE_LABELS.map(([value, name]) => (
            <option key={value} value={value}>
              {name}
            </option>
          ))}
        </select>
        {mode !== 'every' && (
          <input
            className="form-field form-field--mono cron-builder-input"
            aria-label={firstName}
            value={first}
            spellCheck={false}
            onChange={(event) => setFirst(event.target.value)}
          />
        )}
        {paired && (
          <input
            className="form-field form-field--mono cron-builder-input cron-builder-input--short"
            aria-label={secondName}
            value={second}
            spellCheck={false}
            onChange={(event) => setSecond(event.target.value)}
          />
        )}
        <button
          type="button"
          className="form-button form-button--small"
          onClick={() => {
            const outcome = apply(mode, first, second);
            setMessage(outcome.ok ? '' : outcome.message);
          }}
        >
          {`Apply ${label.toLowerCase()}`}
        </button>
      </div>
      {message && (
        <p className="cron-builder-message" role="alert">
          {message}
        </p>
      )}
    </div>
  );
}
