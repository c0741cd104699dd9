import { Braces } from 'lucide-react';
import { useId, useMemo, useState } from 'react';
import type { FormatIndent, FormatLanguage, FormatMode, SqlDialect } from '../../lib/format/formatTask';
import { useFormatted } from '../../lib/format/useFormatted';
import {
  ChoiceTabs,
  ClearButton,
  CodeTextarea,
  CopyButton,
  EditorPane,
  EmptyState,
  isLongInput,
  LongInputPreview,
  NoticeBanner,
  OutputPreview,
  ToolFaq,
  ToolWorkspace,
  useDebouncedValue,
  ToolbarSelect,
} from '../../widgets';
import { CODE_FORMATTER_FAQ } from './faq';
import { DIALECTS, INDENTS, LANGUAGES, languageLabel, MODES, PLACEHOLDERS } from './languages';
import { formatStatistics } from './statistics';
import './codeFormatter.css';

export function CodeFormatter() {
  const [input, setInput] = useState('');
  const [language, setLanguage] = useState<FormatLanguage>('html');
  const [mode, setMode] = useState<FormatMode>('beautify');
  const [indent, setIndent] = useState<FormatIndent>('2');
  const [dialect, setDialect] = useState<SqlDialect>('sql');
  const settled = useDebouncedValue(
    useMemo(() => ({ input, options: { language, mode, indent, dialect } }), [input, language, mode, indent, dialect]),
  );
  const { result } = useFormatted(settled.input, settled.options);
  const inputId = useId();

  const label = languageLabel(language);
  const output = result?.ok ? result.text : '';
  const done = mode === 'beautify' ? 'Formatted' : 'Minified';
  // Sizes and lines walk both texts: once per result, not on every render (a typed key re-renders).
  const statistics = useMemo(
    () => (output ? formatStatistics(settled.input, output, settled.options.mode, settled.options.language) : ''),
    [output, settled.input, settled.options.mode, settled.options.language],
  );
  const status = result && !result.ok ? 'Invalid input' : statistics || 'Ready';

  const toolbar = (
    <>
      <ChoiceTabs label="Language" choices={LANGUAGES} value={language} onChange={setLanguage} />
      <ChoiceTabs label="Mode" choices={MODES} value={mode} onChange={setMode} />
      {mode === 'beautify' && (
        <span className="code-formatter-option">
          <span aria-hidden="true">Indent</span>
          <ChoiceTabs label="Indentation" choices={INDENTS} value={indent} onChange={setIndent} />
        </span>
      )}
      {mode === 'beautify' && language === 'sql' && (
        <label className="code-formatter-option">
          Dialect
          <ToolbarSelect label="SQL dialect" value={dialect} choices={DIALECTS} onChange={setDialect} />
        </label>
      )}
    </>
  );

  return (
    <ToolWorkspace
      id="code-formatter"
      toolbar={toolbar}
      notice={result && !result.ok && <NoticeBanner tone="error">{result.message}</NoticeBanner>}
      first={
        <EditorPane
          title={`${label} input`}
          labelFor={inputId}
          scroll={false}
          actions={<ClearButton shown={input !== ''} onClear={() => setInput('')} />}
        >
          {isLongInput(input) ? (
            <LongInputPreview id={inputId} text={input} />
          ) : (
            <CodeTextarea id={inputId} value={input} onChange={setInput} placeholder={PLACEHOLDERS[language]} wrap="off" />
          )}
        </EditorPane>
      }
      second={
        <EditorPane title={`${done} ${label}`} scroll={false} actions={<CopyButton value={output} label={`Copy ${label}`} />}>
          {output ? (
            <OutputPreview text={output} label={`${done} ${label}`} wrap="off" />
          ) : (
            <EmptyState icon={Braces} title={`${done} ${label} appears here`} hint={`Type or paste ${label} on the left.`} />
          )}
        </EditorPane>
      }
      status={status}
      help={<ToolFaq items={CODE_FORMATTER_FAQ} />}
    />
  );
}
