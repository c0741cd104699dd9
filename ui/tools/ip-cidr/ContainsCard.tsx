import { useId, useMemo, useState } from 'react';
import { useCoreTask } from '../../lib/core/useCoreTask';
import { FormCard, useDebouncedValue } from '../../widgets';
import type { Containment } from './ipCidrCore';
import { CONTAINS_TASK } from './ipCidrTasks';

const VERDICTS: Record<Containment, string> = {
  inside: 'Inside the block.',
  partial: 'Partly inside the block. Some addresses fall outside it.',
  outside: 'Outside the block.',
};

const PLACEHOLDERS = { 4: '10.1.2.3, 10.1.0.0/16, 10.0.0.5 - 10.0.0.20', 6: '2001:db8::1, 2001:db8:1::/48' };

/** Whether an address, block or range falls inside the analysed block. */
export function ContainsCard({ block, cidr, version }: { block: string; cidr: string; version: 4 | 6 }) {
  const fieldId = useId();
  const [item, setItem] = useState('');
  const debounced = useDebouncedValue(item);
  const input = useMemo(() => (debounced.trim() === '' ? null : { block, item: debounced }), [block, debounced]);
  const { value, failure } = useCoreTask(input, CONTAINS_TASK);
  const answer = input ? value : null;
  return (
    <FormCard title="Contains Check" description={`Check if an address, a CIDR block, or a range is inside ${cidr}.`}>
      <div className="ip-cidr-field">
        <label htmlFor={fieldId}>Address or range to check</label>
        <input
          id={fieldId}
          className="ip-cidr-input"
          value={item}
          placeholder={PLACEHOLDERS[version]}
          spellCheck={false}
          autoComplete="off"
          aria-invalid={(answer && !answer.ok) || undefined}
          onChange={(event) => setItem(event.target.value)}
        />
      </div>
      {failure && <p className="ip-cidr-error">{failure}</p>}
      {answer &&
        (answer.ok ? (
          <p className="ip-cidr-verdict" data-verdict={answer.value} aria-live="polite">
            {VERDICTS[answer.value]}
          </p>
        ) : (
          <p className="ip-cidr-error">{answer.message}</p>
        ))}
    </FormCard>
  );
}
