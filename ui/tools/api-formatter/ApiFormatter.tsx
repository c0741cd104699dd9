import { Eraser } from 'lucide-react';
import { useId, useState } from 'react';
import { ChoiceTabs, CopyButton, isLongInput, LongInputPreview, notifications, OutputPreview, ToolForm, ToolbarTextButton } from '../../widgets';
import { convert, MODES, type Mode } from './conversions';
import './apiFormatter.css';

const TABS = (Object.keys(MODES) as Mode[]).map((value) => ({ value, label: MODES[value].label }));

export function ApiFormatter() {
  const [mode, setMode] = useState<Mode>('format');
  const [input, setInput] = useState('');
  const [output, setOutput] = useState('');
  const inputId = useId();

  const run = () => {
    const result = convert(mode, input);
    // A failure leaves the previous output as it was.
    if (result.ok) setOutput(result.output);
    else notifications.error(result.message);
  };

  const clear = (
    <ToolbarTextButton
      icon={Eraser}
      className="api-formatter-clear"
      onClick={() => {
        setInput('');
        setOutput('');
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
