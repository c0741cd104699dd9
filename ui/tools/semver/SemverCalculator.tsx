import { useState } from 'react';
import { useCoreTask } from '../../lib/core/useCoreTask';
import { EXAMPLE_TASK } from './semverCore';
import { FormCard, ToolForm, useDebouncedValue } from '../../widgets';

export function SemverCalculator() {
  const [input, setInput] = useState('');
  const source = useDebouncedValue(input);
  const { value, failure } = useCoreTask(source === '' ? null : source, EXAMPLE_TASK);
  const result = failure ?? (value ? (value.ok ? value.text : value.message) : '');

  return (
    <ToolForm title="Semver Calculator" description="Replace this line with what the tool does." status={result ? 'Done' : 'Ready'}>
      <FormCard title="Input">
        <textarea aria-label="Input" value={input} onChange={(event) => setInput(event.target.value)} />
      </FormCard>
      <FormCard title="Result">
        <output aria-label="Result">{result}</output>
      </FormCard>
    </ToolForm>
  );
}
