import { ArrowLeftRight, FileCode2 } from 'lucide-react';
import { useId, useMemo, useState } from 'react';
import { useCoreAction } from '../../lib/core/useCoreAction';
import { useCoreTask } from '../../lib/core/useCoreTask';
import { countedWord } from '../../lib/countedWord';
import { yamlErrorText } from '../../lib/yaml/readYaml';
import {
  ClearButton,
  CodeTextarea,
  CopyButton,
  EditorPane,
  EmptyState,
  isLongInput,
  LongInputPreview,
  NoticeBanner,
  OutputPreview,
  ToolbarTextButton,
  ToolFaq,
  ToolWorkspace,
  useDebouncedValue,
  ToolbarSelect,
} from '../../widgets';
import { configCore, CONVERT_TASK, type ConvertInput } from './configCore';
import type { ConvertRequest } from './convertConfig';
import { CONFIG_FAQ } from './faq';
import {
  FORMAT_LABEL,
  FORMATS,
  formatsAfterDetection,
  pickFormats,
  PLACEHOLDERS,
  TOON_DELIMITERS,
  type EnvSeparator,
  type FormatId,
  type Indent,
  type ToonDelimiter,
} from './formats';
import { librariesFor, LOADING_STATUS, useLibraries } from './libraries';
import { TOKEN_TOOLTIP, tokenLineText, useTokenCounts } from './tokenLine';
import './yamlJson.css';

const nonBlankCount = (text: string) => text.replace(/\s/g, '').length;

const FORMAT_CHOICES = FORMATS.map((format) => ({ value: format.id, label: format.label }));
const INDENT_CHOICES: readonly { value: Indent; label: string }[] = [
  { value: 2, label: '2 spaces' },
  { value: 4, label: '4 spaces' },
];
const SEPARATOR_CHOICES: readonly { value: EnvSeparator; label: string }[] = [
  { value: '__', label: 'A__B' },
  { value: '_', label: 'A_B' },
];

export function YamlJson() {
  const [formats, setFormats] = useState<{ source: FormatId; target: FormatId }>({ source: 'yaml', target: 'json' });
  const [text, setText] = useState('');
  const [indent, setIndent] = useState<Indent>(2);
  const [separator, setSeparator] = useState<EnvSeparator>('__');
  const [delimiter, setDelimiter] = useState<ToonDelimiter>(',');
  const { source, target } = formats;
  // The text and the formats settle together: a result counts only while the triple it
  // was made from is the current one (after Swap the old text is never read the new way).
  const current = useMemo(() => ({ text, source, target }), [text, source, target]);
  const settledTriple = useDebouncedValue(current);
  const settled = settledTriple.text;
  const inputId = useId();
  const sourceLabel = FORMAT_LABEL[source];
  const targetLabel = FORMAT_LABEL[target];

  const needed = useMemo(() => librariesFor(source, target), [source, target]);
  const library = useLibraries(needed, settled);

  const input = useMemo<ConvertInput | null>(() => {
    if (settled.trim() === '' || library.missing) return null;
    const { source: from, target: to } = settledTriple;
    const request: ConvertRequest = { text: settled, source: from, target: to, indent, separator, delimiter };
    return { request, libraries: library.libraries };
  }, [settledTriple, settled, indent, separator, delimiter, library.missing, library.libraries]);
  const task = useCoreTask(input, CONVERT_TASK);
  // A result counts only for the current formats (and the input and options it was asked for).
  const sameFormats = settledTriple.source === source && settledTriple.target === target;
  const result = input && sameFormats && task.value && !task.pending ? task.value : null;
  const error =
    library.error ?? ((input && sameFormats && task.failure) || (result && !result.ok ? yamlErrorText(result) : null));
  const output = result?.ok ? result.output : '';
  const tokenCounts = useTokenCounts(result?.ok ? result.tokenTexts : null);

  const { run: detect } = useCoreAction((core, pasted: string) => configCore(core).detect(pasted), {
    failureLog: 'Failed to detect the format:',
  });
  const changeText = (next: string) => {
    const wasEmpty = text.trim() === '';
    setText(next);
    if (!wasEmpty || nonBlankCount(next) < 2) return;
    // Pasted (or handed over) into an empty input: guess the source format.
    void detect(next).then((detected) => {
      if (detected.ok && detected.value) setFormats((current) => formatsAfterDetection(detected.value!, current.target));
    });
  };

  const swap = () => {
    setText(output);
    setFormats({ source: target, target: source });
  };

  const picker = (side: 'source' | 'target', caption: string, label: string) => (
    <label className="yaml-json-picker">
      <span>{caption}</span>
      <ToolbarSelect
        label={label}
        value={formats[side]}
        choices={FORMAT_CHOICES}
        onChange={(format) => setFormats(pickFormats(formats, side, format))}
      />
    </label>
  );

  const toolbar = (
    <>
      {picker('source', 'From', 'Source format')}
      {picker('target', 'To', 'Target format')}
      {(target === 'json' || target === 'yaml' || target === 'toon') && (
        <label className="yaml-json-picker">
          <span>Indent</span>
          <ToolbarSelect label="Indentation" value={indent} choices={INDENT_CHOICES} onChange={setIndent} />
        </label>
      )}
      {target === 'env' && (
        <label className="yaml-json-picker">
          <span>Nested keys</span>
          <ToolbarSelect label="Nested keys" value={separator} choices={SEPARATOR_CHOICES} onChange={setSeparator} />
        </label>
      )}
      {target === 'toon' && (
        <label className="yaml-json-picker">
          <span>Delimiter</span>
          <ToolbarSelect label="TOON delimiter" value={delimiter} choices={TOON_DELIMITERS} onChange={setDelimiter} />
        </label>
      )}
      <ToolbarTextButton icon={ArrowLeftRight} onClick={swap} disabled={!output}>
        Swap
      </ToolbarTextButton>
    </>
  );

  let status: React.ReactNode = 'Ready';
  if (error) status = <span className="yaml-json-status-error">Invalid input</span>;
  else if (library.missing && text.trim() !== '') status = LOADING_STATUS[library.missing];
  else if (result?.ok) {
    const parts = [countedWord(output.split('\n').length, 'line')];
    if ((target === 'json' || target === 'toon') && result.documents > 1)
      parts.push(`${countedWord(result.documents, 'document')} converted to a ${target === 'json' ? 'JSON' : 'TOON'} array`);
    status = (
      <>
        {parts.join(' · ')}
        {tokenCounts && (
          <>
            {' · '}
            <span title={TOKEN_TOOLTIP}>{tokenLineText(tokenCounts)}</span>
          </>
        )}
      </>
    );
  }

  return (
    <ToolWorkspace
      id="yaml-json"
      toolbar={toolbar}
      notice={error && <NoticeBanner tone="error">{error}</NoticeBanner>}
      first={
        <EditorPane
          title={`${sourceLabel} input`}
          labelFor={inputId}
          scroll={false}
          actions={<ClearButton shown={text !== ''} onClear={() => setText('')} />}
        >
          {isLongInput(text) ? (
            <LongInputPreview id={inputId} text={text} />
          ) : (
            <CodeTextarea id={inputId} value={text} onChange={changeText} placeholder={PLACEHOLDERS[source]} />
          )}
        </EditorPane>
      }
      second={
        <EditorPane title={`${targetLabel} output`} scroll={false} actions={<CopyButton value={output} label={`Copy ${targetLabel}`} />}>
          {output ? (
            <OutputPreview text={output} label={`${targetLabel} output`} />
          ) : (
            <EmptyState icon={FileCode2} title={`${targetLabel} appears here`} hint={`Type or paste ${sourceLabel} on the left.`} />
          )}
        </EditorPane>
      }
      status={status}
      help={<ToolFaq items={CONFIG_FAQ} />}
    />
  );
}
