import { Sparkles } from 'lucide-react';
import { useId, useState } from 'react';
import {
  ClearButton,
  CodeTextarea,
  CopyButton,
  EditorPane,
  EmptyState,
  isLongInput,
  LongInputPreview,
  ResultList,
  OutputPreview,
  ToolFaq,
  ToolWorkspace,
  useDebouncedValue,
} from '../../widgets';
import type { CleanResult } from './clean';
import { DashAndMarkdownOptions, MainOptions } from './OptionBars';
import { DEFAULT_OPTIONS, KINDS } from './options';
import { CLEANER_FAQ, statusText } from './texts';
import { useCleaning } from './useCleaning';
import './aiTextCleaner.css';

export function AiTextCleaner() {
  const [text, setText] = useState('');
  const [options, setOptions] = useState(DEFAULT_OPTIONS);
  const settled = useDebouncedValue(text);
  const cleaning = useCleaning(settled, options);
  const result = settled === '' ? null : cleaning.value;
  const inputId = useId();

  return (
    <ToolWorkspace
      id="ai-text-cleaner"
      toolbar={<MainOptions options={options} onChange={setOptions} />}
      secondaryToolbar={<DashAndMarkdownOptions options={options} onChange={setOptions} />}
      first={
        <EditorPane title="Text" labelFor={inputId} scroll={false} actions={<ClearButton shown={text !== ''} onClear={() => setText('')} />}>
          {isLongInput(text) ? (
            <LongInputPreview id={inputId} text={text} />
          ) : (
            <CodeTextarea id={inputId} value={text} onChange={setText} placeholder="Paste text copied from an AI chat or a document" />
          )}
        </EditorPane>
      }
      second={
        <EditorPane
          title="Cleaned"
          scroll={false}
          actions={<CopyButton label="Copy" accessibleName="Copy cleaned text" value={result?.output ?? ''} />}
        >
          {result ? (
            <CleanedView result={result} />
          ) : cleaning.failure && settled !== '' ? (
            <p role="alert" className="cleaner-failure">
              {cleaning.failure}
            </p>
          ) : (
            <EmptyState
              icon={Sparkles}
              title="Cleaned text appears here"
              hint="Hidden characters, curly quotes, and citation markers are removed as you type."
            />
          )}
        </EditorPane>
      }
      status={
        settled === '' ? 'Ready' : cleaning.pending ? 'Cleaning…' : result ? statusText(settled.length, result.output.length, result.total) : 'Invalid input'
      }
      help={<ToolFaq items={CLEANER_FAQ} />}
    />
  );
}

function CleanedView({ result }: { result: CleanResult }) {
  const rows = result.changes.map((change) => ({
    label: KINDS.find((entry) => entry.kind === change.kind)!.name,
    value: change.label,
  }));
  return (
    <div className="cleaner-result">
      <OutputPreview className="cleaner-output" text={result.output} label="Cleaned text" />
      <section className="cleaner-changes">
        <h3 className="cleaner-changes-title">Changes</h3>
        {rows.length > 0 ? (
          <ResultList rows={rows} label="Changes" />
        ) : (
          <p className="cleaner-no-changes">No changes needed with the current options.</p>
        )}
      </section>
    </div>
  );
}
