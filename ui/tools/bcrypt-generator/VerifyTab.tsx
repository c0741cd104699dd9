import { useId, useState } from 'react';
import { FormMessage, notifications } from '../../widgets';
import type { BcryptJobs } from './bcryptJobs';
import { BusyActions } from './BusyActions';
import { FORM_WARNING, hashCost, isBcryptHash, verifyProblem } from './bcryptForm';

type Outcome = { match: boolean; cost: number | null } | null;

export function VerifyTab({ jobs }: { jobs: BcryptJobs }) {
  const [text, setText] = useState('');
  const [hash, setHash] = useState('');
  const [busy, setBusy] = useState(false);
  const [outcome, setOutcome] = useState<Outcome>(null);
  const ids = useId();

  const run = async () => {
    const problem = verifyProblem(text, hash);
    if (problem) {
      setOutcome(null);
      notifications.error(problem);
      return;
    }
    setBusy(true);
    const settled = await jobs.call('verify', [text, hash]);
    setBusy(false);
    if (!settled.ok) {
      setOutcome(null);
      if (settled.error.failure !== 'cancelled') notifications.error('Verification failed.');
      return;
    }
    const answer = settled.value;
    if (answer.ok && answer.match !== undefined) {
      setOutcome({ match: answer.match, cost: hashCost(hash) });
    } else {
      setOutcome(null);
      notifications.error((!answer.ok && answer.message) || 'Verification failed.');
    }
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
          placeholder="Enter the original plain text..."
          value={text}
          onChange={(event) => {
            setText(event.target.value);
            setOutcome(null);
          }}
        />
      </div>
      <div className="bcrypt-field">
        <label htmlFor={`${ids}-hash`}>Bcrypt Hash</label>
        <textarea
          id={`${ids}-hash`}
          className="form-field form-field--mono bcrypt-hash"
          rows={2}
          spellCheck={false}
          placeholder="Paste the bcrypt hash here (e.g. $2b$12$…)"
          value={hash}
          aria-invalid={(hash !== '' && !isBcryptHash(hash)) || undefined}
          onChange={(event) => {
            setHash(event.target.value.trim());
            setOutcome(null);
          }}
        />
        {hash !== '' && !isBcryptHash(hash) && <FormMessage tone="error">{FORM_WARNING}</FormMessage>}
      </div>
      <BusyActions
        label="Verify Hash"
        busyLabel="Verifying…"
        busy={busy}
        disabled={text === '' || hash === ''}
        onRun={() => void run()}
        onCancel={() => jobs.terminate()}
      />
      {outcome && (
        <div className="bcrypt-outcome" data-tone={outcome.match ? 'success' : 'danger'} role="status">
          <p>
            {outcome.match
              ? '✓ Match — the hash matches the plain text.'
              : '✗ No Match — the hash does not match the plain text.'}
          </p>
          {outcome.cost !== null && <p>Hash cost factor: {outcome.cost} rounds</p>}
        </div>
      )}
    </div>
  );
}
