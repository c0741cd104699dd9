import { useState } from 'react';

import { FormCard, ToolForm, useDebouncedValue } from '../../widgets';

export function ImageConverter() {
  const [input, setInput] = useState('');
  const source = useDebouncedValue(input);
  const result = source.toUpperCase();

  return (
    <ToolForm title="Image Converter" description="Replace this line with what the tool does." status={result ? 'Done' : 'Ready'}>
      <FormCard title="Input">
        <textarea aria-label="Input" value={input} onChange={(event) => setInput(event.target.value)} />
      </FormCard>
      <FormCard title="Result">
        <output aria-label="Result">{result}</output>
      </FormCard>
    </ToolForm>
  );
}
