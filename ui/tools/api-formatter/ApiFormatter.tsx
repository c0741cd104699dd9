import { Eraser } from 'lucide-react';
import { useEffect, useId, useState } from 'react';
import { useCoreTask } from '../../lib/core/useCoreTask';
import { ChoiceTabs, CopyButton, isLongInput, LongInputPreview, notifications, OutputPreview, ToolForm, ToolbarTextButton } from '../../widgets';
import { MODES, type Mode } from './conversions';
import { CONVERT_TASK, type ConvertRequest } from './convertTask';
import './apiFormatter.css';

const TABS = (Object.keys(MODES) as Mode[]).map((value) => ({ value, label: MODES[value].label }));

export function ApiFormatter() {
  const [mode, setMode] = useState<Mode>('format');
  const [input, setInput] = useState('');
  const [output, setOutput] = useState('');
  const inputId = useId();

  // Each press is a new request, so pressing again with the same input converts again.
  const [request, setRequest] = useState<ConvertRequest | null>(null);
  const { value: result, failure } = useCoreTask(request, CONVERT_TASK);
  useEffect(() => {
    // A failure leaves the previous output as it was.
    if (result?.ok) setOutput(result.output);
    else if (result) notifications.error(result.message);
  }, [result]);
  useEffect(() => {
    if (failure) notifications.error(failure);
  }, [failure]);

  const run = () => {
    if (input.trim() === '') notifications.error(MODES[mode].blank);
    else setRequest({ mode, input });
  };

  const clear = (
    <ToolbarTextButton
      icon={Eraser}
      className="api-formatter-clear"
      onClick={() => {
        setInput('');
        setOutput('');
        setRequest(null);
      }}
    >
      Clear
    </ToolbarTextButton>
  );

  return (
    <ToolForm title="API Response Formatter" description="Format and parse API responses">
      <section className="tool-form-card api-formatter" aria-label="API Response Formatter">
        <ChoiceTabs label="Conversion" choices={TABS} value={mode} onChange={setMode} />
        <label className="visually-hidden" htmlFor={inputId}>
          Input
        </label>
        {isLongInput(input) ? (
          <LongInputPreview id={inputId} className="api-formatter-text" text={input} />
        ) : (
          <textarea
            id={inputId}
            className="api-formatter-text"
            value={input}
            placeholder={MODES[mode].placeholder}
            spellCheck={false}
            onChange={(event) => setInput(event.target.value)}
          />
        )}
        <div className="api-formatter-actions">
          <button type="button" className="api-formatter-run" onClick={run}>
            {MODES[mode].button}
          </button>
          {/* A long input is read-only, so Clear is the way to remove it even before any output. */}
          {!output && isLongInput(input) && clear}
        </div>
        {output && (
          <>
            {/* Only the start of a long result goes into the box: laying out megabytes freezes the page. */}
            <OutputPreview className="api-formatter-text" label="Output" text={output} wrap="soft" />
            <div className="api-formatter-actions">
              <CopyButton value={output} label="Copy output" />
              {clear}
            </div>
          </>
        )}
      </section>
    </ToolForm>
  );
}
