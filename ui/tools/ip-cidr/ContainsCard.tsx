import { useMemo, useState } from 'react';
import verdicts from '../../../core/tools/ip-cidr/containment.twin.json';
import { useCoreTask } from '../../lib/core/useCoreTask';
import { FormCard, useDebouncedValue } from '../../widgets';
import type { Containment } from './ipCidrCore';
import { CONTAINS_TASK } from './ipCidrTasks';
import { LabelledInput } from './LabelledInput';

// The command line writes the same sentences (its test reads this table).
const VERDICTS: Record<Containment, string> = verdicts;

const PLACEHOLDERS = { 4: '10.1.2.3, 10.1.0.0/16, 10.0.0.5 - 10.0.0.20', 6: '2001:db8::1, 2001:db8:1::/48' };

/** Whether an address, block or range falls inside the analysed block. */
export function ContainsCard({ block, cidr, version }: { block: string; cidr: string; version: 4 | 6 }) {
  const [item, setItem] = useState('');
  const debounced = useDebouncedValue(item);
  const input = useMemo(() => (debounced.trim() === '' ? null : { block, item: debounced }), [block, debounced]);
  const { value, failure } = useCoreTask(input, CONTAINS_TASK);
  const answer = input ? value : null;
  return (
    <FormCard title="Contains Check" description={`Check if an address, a CIDR block, or a range is inside ${cidr}.`}>
      <LabelledInput
        label="Address or range to check"
        value={item}
        onChange={setItem}
        placeholder={PLACEHOLDERS[version]}
        invalid={answer !== null && !answer.ok}
      />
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
