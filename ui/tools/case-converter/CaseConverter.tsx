import { X } from 'lucide-react';
import { useId, useMemo, useState } from 'react';
import { useCoreTask } from '../../lib/core/useCoreTask';
import {
  ChoiceTabs,
  CodeTextarea,
  EditorPane,
  isLongInput,
  LongInputPreview,
  OptionSwitch,
  ToolbarTextButton,
  ToolFaq,
  ToolWorkspace,
  useDebouncedValue,
} from '../../widgets';
import { CaseRow } from './CaseRow';
import { CASE_TASK } from './caseTask';
import type { CaseInput } from './convertAll';
import { CASE_CONVERTER_FAQ } from './faq';
import { maxLengthOf } from './slug';
import { STYLES } from './styles';
import './caseConverter.css';

const SEPARATORS = [
  { value: '-', label: 'Hyphen' },
  { value: '_', label: 'Underscore' },
] as const;

export function CaseConverter() {
  const [input, setInput] = useState('');
  const [keepAcronyms, setKeepAcronyms] = useState(false);
  const [separator, setSeparator] = useState<'-' | '_'>('-');
  const [keepCase, setKeepCase] = useState(false);
  const [maxLengthText, setMaxLengthText] = useState('');
  const source = useDebouncedValue(input);
  const inputId = useId();
  const maxLengthId = useId();
  const maxLength = maxLengthOf(maxLengthText);
  const work = useMemo<CaseInput>(
    () => ({ text: source, keepAcronyms, separator, keepCase, maxLength }),
    [source, keepAcronyms, separator, keepCase, maxLength],
  );
  const { value: results } = useCoreTask(work, CASE_TASK);
  const lines = results?.lines ?? 0;

  return (
    <ToolWorkspace
      id="case-converter"
      toolbar={<OptionSwitch label="Keep acronyms" checked={keepAcronyms} onCheckedChange={setKeepAcronyms} />}
      first={
        <EditorPane
          title="Input"
          labelFor={inputId}
          scroll={false}
          actions={input && <ToolbarTextButton icon={X} onClick={() => setInput('')}>Clear</ToolbarTextButton>}
        >
          {isLongInput(input) ? (
            <LongInputPreview id={inputId} text={input} />
          ) : (
            <CodeTextarea
              id={inputId}
              value={input}
              onChange={setInput}
              placeholder="Enter a name or phrase, one per line (e.g., HTTPServerID, user_name)"
            />
          )}
        </EditorPane>
      }
      second={
        <EditorPane title="Cases">
          <div className="case-rows">
            {STYLES.map((style, at) => (
              <CaseRow key={style} label={style} value={results?.cases[at] ?? ''} />
            ))}
            <CaseRow label="slug" value={results?.slug ?? ''} />
            <div className="case-slug-options">
              <ChoiceTabs label="Slug separator" choices={SEPARATORS} value={separator} onChange={setSeparator} />
              <OptionSwitch label="Keep case" checked={keepCase} onCheckedChange={setKeepCase} />
              <span className="case-max-length">
                <label htmlFor={maxLengthId}>Max length</label>
                <input
                  id={maxLengthId}
                  type="number"
                  min={0}
                  placeholder="None"
                  value={maxLengthText}
                  onChange={(event) => setMaxLengthText(event.target.value)}
                />
              </span>
            </div>
          </div>
        </EditorPane>
      }
      status={lines === 0 ? 'Ready' : `${lines.toLocaleString()} ${lines === 1 ? 'line' : 'lines'}`}
      help={<ToolFaq items={CASE_CONVERTER_FAQ} />}
    />
  );
}
