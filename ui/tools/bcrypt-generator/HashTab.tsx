import { useId, useState } from 'react';
import { CopyButton, notifications } from '../../widgets';
import type { BcryptJobs } from './bcryptJobs';
import { BusyActions } from './BusyActions';
import { costRating, hashProblem, MAX_COST, MIN_COST } from './bcryptForm';

export function HashTab({ jobs }: { jobs: BcryptJobs }) {
  const [text, setText] = useState('');
  const [cost, setCost] = useState(12);
  const [busy, setBusy] = useState(false);
  const [hash, setHash] = useState('');
  const ids = useId();
  const rating = costRating(cost);

  const run = async () => {
    if (busy) return;
    const problem = hashProblem(text, cost);
    if (problem) {
      notifications.error(problem);
      return;
    }
    setHash('');
    setBusy(true);
    const settled = await jobs.call('hash', [text, cost]);
    setBusy(false);
    // A cancelled run restores the form quietly.
    if (!settled.ok) {
      if (settled.error.failure !== 'cancelled') notifications.error('Failed to generate hash.');
      return;
    }
    const answer = settled.value;
    if (answer.ok && answer.hash) setHash(answer.hash);
    else notifications.error((!answer.ok && answer.message) || 'Failed to generate hash.');
  };

  return (
    <div className="bcrypt-fields">
      <div className="bcrypt-field">
        <label htmlFor={`${ids}-text`}>Plain Text / Password</label>
        <input
          id={`${ids}-text`}
          className="form-field"
          type="password"
          autoComplete="off"
          placeholder="Enter password or text to hash..."
          value={text}
          onChange={(event) => setText(event.target.value)}
          onKeyDown={(event) => {
            if (event.key === 'Enter') void run();
          }}
        />
      </div>
      <div className="bcrypt-field">
        <label htmlFor={`${ids}-cost`}>
          Salt Rounds (Cost Factor): {cost}{' '}
          <span className="bcrypt-rating" data-tone={rating.tone}>
            {rating.label}
          </span>
        </label>
        <input
          id={`${ids}-cost`}
          type="range"
          min={MIN_COST}
          max={MAX_COST}
          step={1}
          value={cost}
          onChange={(event) => setCost(Number(event.target.value))}
        />
        <div className="bcrypt-ends">
          <span>4 (fastest)</span>
          <span>14 (slowest)</span>
        </div>
        <p className="bcrypt-note">
          Each additional round doubles the computation time. Round 12 (~250ms) is recommended for most applications.
          Rounds above 14 may take many seconds.
        </p>
      </div>
      <BusyActions
        label="Generate Bcrypt Hash"
        busyLabel={`Hashing (round ${cost})…`}
        busy={busy}
        disabled={text === ''}
        onRun={() => void run()}
        onCancel={() => jobs.terminate()}
      />
      {hash && (
        <div className="bcrypt-field">
          <div className="bcrypt-result-header">
            <label htmlFor={`${ids}-hash`}>Bcrypt Hash</label>
            <CopyButton value={hash} />
          </div>
          <textarea id={`${ids}-hash`} className="form-field form-field--mono bcrypt-hash" readOnly rows={2} value={hash} />
        </div>
      )}
    </div>
  );
}
