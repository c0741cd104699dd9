import { X } from 'lucide-react';
import { useId, useMemo, useState } from 'react';
import {
  ChoiceTabs,
  CodeTextarea,
  EditorPane,
  OptionSwitch,
  ToolbarTextButton,
  ToolFaq,
  ToolWorkspace,
  useDebouncedValue,
} from '../../widgets';
import { CaseRow } from './CaseRow';
import { CASE_CONVERTER_FAQ } from './faq';
import { maxLengthOf, slugLines } from './slug';
import { contentLines, convertLines, STYLES } from './styles';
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
  const blank = source.trim() === '';

  const cases = useMemo(
    () => STYLES.map((style) => ({ style, value: blank ? '' : convertLines(source, style, keepAcronyms) })),
    [source, blank, keepAcronyms],
  );
  const slug = useMemo(
    () => (blank ? '' : slugLines(source, { separator, keepCase, maxLength: maxLengthOf(maxLengthText) })),
    [source, blank, separator, keepCase, maxLengthText],
  );
  const lines = contentLines(source);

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
          <CodeTextarea
            id={inputId}
            value={input}
            onChange={setInput}
            placeholder="Enter a name or phrase, one per line (e.g., HTTPServerID, user_name)"
          />
        </EditorPane>
      }
      second={
        <EditorPane title="Cases">
          <div className="case-rows">
            {cases.map(({ style, value }) => (
              <CaseRow key={style} label={style} value={value} />
            ))}
            <CaseRow label="slug" value={slug} />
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
