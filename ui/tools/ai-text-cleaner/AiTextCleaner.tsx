import { useState } from 'react';

import { EditorPane, ToolWorkspace, useDebouncedValue } from '../../widgets';

export function AiTextCleaner() {
  const [input, setInput] = useState('');
  const source = useDebouncedValue(input);
  const result = source.toUpperCase();

  return (
    <ToolWorkspace
      id="ai-text-cleaner"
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
