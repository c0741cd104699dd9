import { useId, useState } from 'react';
import { useCoreTask } from '../../lib/core/useCoreTask';
import { FormCard, FormMessage, useDebouncedValue } from '../../widgets';
import { INSPECT_TASK } from './uuidCore';

export function InspectCard() {
  const [text, setText] = useState('');
  const settled = useDebouncedValue(text.trim());
  const { value } = useCoreTask(settled === '' ? null : settled, INSPECT_TASK);
  const id = useId();
  const shown = settled === '' ? undefined : value;

  return (
    <FormCard title="Inspect">
      <div className="uuid-field">
        <label htmlFor={id}>UUID or ULID</label>
        <input
          id={id}
          className="form-field form-field--mono"
          placeholder="Paste a UUID or ULID"
          spellCheck={false}
          value={text}
          onChange={(event) => setText(event.target.value)}
        />
      </div>
      {shown === null && <FormMessage tone="error">Not a valid UUID or ULID</FormMessage>}
      {shown && (
        <dl className="uuid-inspection" aria-label="Inspection">
          <dt>Type</dt>
          <dd>{shown.type}</dd>
          {shown.type === 'UUID' && (
            <>
              <dt>Version</dt>
              <dd>{shown.version}</dd>
              <dt>Variant</dt>
              <dd>{shown.variant}</dd>
            </>
          )}
          {shown.timestamp && (
            <>
              <dt>Timestamp</dt>
              <dd className="uuid-mono">{shown.timestamp}</dd>
            </>
          )}
        </dl>
      )}
      <p className="uuid-note">Timestamps follow the standard layouts.</p>
    </FormCard>
  );
}
