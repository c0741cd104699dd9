import { RefreshCw } from 'lucide-react';
import { useEffect, useId, useMemo, useRef, useState } from 'react';
import { useCoreTask } from '../../lib/core/useCoreTask';
import { CopyButton, FormCard, FormMessage, ToolFaq, ToolForm, notifications } from '../../widgets';
import { UUID_FAQ } from './faq';
import { InspectCard } from './InspectCard';
import { GENERATE_TASK, type GenerateRequest } from './uuidCore';
import { generateLabel, KINDS, NAMESPACES, namespaceBytes, type KindValue, type NamespaceValue } from './kinds';
import { readCount } from './readCount';
import './uuidGenerator.css';

const GENERATE_FAILED = 'Unable to generate identifiers';

export function UuidGenerator() {
  const [kind, setKind] = useState<KindValue>('4');
  const [countText, setCountText] = useState('5');
  const [namespace, setNamespace] = useState<NamespaceValue>('DNS');
  const [customNamespace, setCustomNamespace] = useState('');
  const [name, setName] = useState('www.example.com');
  const [output, setOutput] = useState('');
  const [request, setRequest] = useState<GenerateRequest | null>(null);
  const ids = useId();

  const nameBased = kind === '3' || kind === '5';
  const count = readCount(countText);
  const namespaceText = namespace === 'custom' ? customNamespace : NAMESPACES.find((n) => n.value === namespace)!.uuid;
  const namespaceValid = namespaceBytes(namespaceText) !== null;

  const generated = useCoreTask(request, GENERATE_TASK);
  // Each press answers once: new output, or a toast that leaves the previous output in place.
  const answered = useRef<unknown>(null);
  useEffect(() => {
    const { value, failure } = generated;
    if (failure && answered.current !== failure) {
      answered.current = failure;
      notifications.error(GENERATE_FAILED);
    } else if (value && answered.current !== value) {
      answered.current = value;
      if (value.ok) setOutput(value.text);
      else notifications.error(value.message);
    }
  }, [generated]);

  const generate = () => setRequest({ kind, count, namespace: namespaceText, name, press: Date.now() });
  const label = useMemo(() => generateLabel(kind, count), [kind, count]);

  return (
    <ToolForm
      title="UUID Generator"
      description="Make UUIDs and ULIDs in batches, and inspect a pasted one."
      status={output ? `${output.split('\n').length.toLocaleString()} generated` : 'Ready'}
      help={<ToolFaq items={UUID_FAQ} />}
    >
      <FormCard title="Generate">
        <div className="uuid-field">
          <label htmlFor={`${ids}-kind`}>Version</label>
          <select id={`${ids}-kind`} className="form-field" value={kind} onChange={(event) => setKind(event.target.value as KindValue)}>
            {KINDS.map((k) => (
              <option key={k.value} value={k.value}>
                {k.label}
              </option>
            ))}
          </select>
          <p className="uuid-note">
            v1 and v6 use a random node and clock sequence instead of a network card address. Prefer v4 or ULID when you want the clearest expectations.
          </p>
        </div>
        <div className="uuid-field">
          <label htmlFor={`${ids}-count`}>Count</label>
          <input
            id={`${ids}-count`}
            className="form-field uuid-count"
            type="number"
            min={1}
            max={1000}
            value={countText}
            onChange={(event) => setCountText(event.target.value)}
          />
          <p className="uuid-note">Generate between 1 and 1000 identifiers at a time.</p>
        </div>
        {nameBased && (
          <>
            <div className="uuid-field">
              <label htmlFor={`${ids}-namespace`}>Namespace</label>
              <select
                id={`${ids}-namespace`}
                className="form-field"
                value={namespace}
                onChange={(event) => setNamespace(event.target.value as NamespaceValue)}
              >
                {NAMESPACES.map((n) => (
                  <option key={n.value} value={n.value}>
                    {n.label}
                  </option>
                ))}
              </select>
              {namespace === 'custom' ? (
                <input
                  aria-label="Custom namespace UUID"
                  className="form-field form-field--mono"
                  placeholder="00000000-0000-0000-0000-000000000000"
                  spellCheck={false}
                  value={customNamespace}
                  aria-invalid={!namespaceValid || undefined}
                  onChange={(event) => setCustomNamespace(event.target.value)}
                />
              ) : (
                <code className="uuid-namespace">{namespaceText}</code>
              )}
              {!namespaceValid && <FormMessage tone="error">Enter a valid UUID.</FormMessage>}
            </div>
            <div className="uuid-field">
              <label htmlFor={`${ids}-name`}>Name</label>
              <input id={`${ids}-name`} className="form-field" value={name} spellCheck={false} onChange={(event) => setName(event.target.value)} />
              <p className="uuid-note">The same namespace and name always give the same UUID.</p>
            </div>
          </>
        )}
        <button type="button" className="form-button form-button--primary uuid-generate" onClick={generate}>
          <RefreshCw size={14} aria-hidden="true" />
          {label}
        </button>
        {output && (
          <div className="uuid-field">
            <div className="uuid-output-header">
              <label htmlFor={`${ids}-output`}>Output</label>
              <CopyButton value={output} />
            </div>
            <textarea
              id={`${ids}-output`}
              className="form-field form-field--mono uuid-output"
              readOnly
              rows={Math.min(10, output.split('\n').length)}
              value={output}
            />
          </div>
        )}
      </FormCard>
      <InspectCard />
    </ToolForm>
  );
}
