import { useState } from 'react';
import { useCoreTask } from '../../lib/core/useCoreTask';
import { EXAMPLE_TASK } from './asn1InspectorCore';
import { EditorPane, ToolWorkspace, useDebouncedValue } from '../../widgets';

export function Asn1Inspector() {
  const [input, setInput] = useState('');
  const source = useDebouncedValue(input);
  const { value, failure } = useCoreTask(source === '' ? null : source, EXAMPLE_TASK);
  const result = failure ?? (value ? (value.ok ? value.text : value.message) : '');

  return (
    <ToolWorkspace
      id="asn1-inspector"
      first={
        <EditorPane title="Input">
          <textarea aria-label="Input" value={input} onChange={(event) => setInput(event.target.value)} />
        </EditorPane>
      }
      second={
        <EditorPane title="Result">
          <output aria-label="Result">{result}</output>
        </EditorPane>
      }
      status={result ? 'Done' : 'Ready'}
    />
  );
}
