import { ArrowLeftRight, CodeXml, X } from 'lucide-react';
import { useId, useMemo, useState } from 'react';
import { useCoreTask } from '../../lib/core/useCoreTask';
import {
  ChoiceTabs,
  CodeTextarea,
  CopyButton,
  EditorPane,
  EmptyState,
  NoticeBanner,
  OptionSwitch,
  TextPreview,
  ToolbarTextButton,
  ToolFaq,
  ToolWorkspace,
  useDebouncedValue,
} from '../../widgets';
import { convertDomains } from './domains';
import { ESCAPE_TASK, type Direction, type EscapeOptions, type EscapeRequest } from './escapeCore';
import { ESCAPE_TOOLS_FAQ } from './faq';
import { DIRECTIONS, FORMATS, inputTitle, outputTitle, placeholder, type Format } from './texts';

export function EscapeTools() {
  const [format, setFormat] = useState<Format>('html');
  const [direction, setDirection] = useState<Direction>('encode');
  const [text, setText] = useState('');
  const [options, setOptions] = useState<EscapeOptions>({ nonAscii: false, braces: false, asciiToo: false, spaces: true, upper: false });
  const settled = useDebouncedValue(text);
  const inputId = useId();

  const request = useMemo<EscapeRequest | null>(
    () => (settled === '' || format === 'punycode' ? null : { text: settled, format, direction, options }),
    [settled, format, direction, options],
  );
  const task = useCoreTask(request, ESCAPE_TASK);
  // Punycode needs the engine's NFC and Unicode classes, so it runs here, not in the core.
  const punycode = useMemo(
    () => (format === 'punycode' && settled !== '' ? convertDomains(settled, direction === 'encode') : null),
    [format, settled, direction],
  );
  const result = format === 'punycode' ? punycode : request ? task.value : null;
  const error = (format !== 'punycode' && request && task.failure) || (result && !result.ok ? result.message : null);
  const output = result?.ok ? result.text : '';

  const option = (key: keyof EscapeOptions, label: string) => (
    <span className="escape-option">
      <OptionSwitch label={label} checked={options[key]} onCheckedChange={(on) => setOptions({ ...options, [key]: on })} />
    </span>
  );
  const swap = () => {
    setText(output);
    setDirection(direction === 'encode' ? 'decode' : 'encode');
  };

  const toolbar = (
    <>
      <ChoiceTabs label="Format" choices={FORMATS} value={format} onChange={setFormat} />
      <ChoiceTabs label="Direction" choices={DIRECTIONS} value={direction} onChange={setDirection} />
      {direction === 'encode' && format === 'html' && option('nonAscii', 'Non-ASCII as entities')}
      {direction === 'encode' && format === 'unicode' && (
        <>
          {option('braces', 'Use \\u{…}')}
          {option('asciiToo', 'Escape ASCII too')}
        </>
      )}
      {direction === 'encode' && format === 'hex' && (
        <>
          {option('spaces', 'Space between bytes')}
          {option('upper', 'Uppercase')}
        </>
      )}
      <ToolbarTextButton icon={ArrowLeftRight} onClick={swap} disabled={output === ''}>
        Swap
      </ToolbarTextButton>
    </>
  );

  const firstTitle = inputTitle(format, direction);
  const secondTitle = outputTitle(format, direction);
  const status = error ? (
    <span className="escape-status-error">Invalid input</span>
  ) : output ? (
    `${settled.length.toLocaleString()} → ${output.length.toLocaleString()} characters`
  ) : (
    'Ready'
  );

  return (
    <ToolWorkspace
      id="escape-tools"
      toolbar={toolbar}
      notice={error && <NoticeBanner tone="error">{error}</NoticeBanner>}
      first={
        <EditorPane
          title={firstTitle}
          labelFor={inputId}
          scroll={false}
          actions={text && <ToolbarTextButton icon={X} onClick={() => setText('')}>Clear</ToolbarTextButton>}
        >
          <CodeTextarea id={inputId} value={text} onChange={setText} placeholder={placeholder(format, direction)} />
        </EditorPane>
      }
      second={
        <EditorPane
          title={secondTitle}
          scroll={false}
          actions={<CopyButton value={output} accessibleName={`Copy ${secondTitle.toLowerCase()} text`} />}
        >
          {output ? (
            <TextPreview text={output} shown={output.length} label={`${secondTitle} text`} />
          ) : (
            <EmptyState icon={CodeXml} title={`${secondTitle} text appears here`} />
          )}
        </EditorPane>
      }
      status={status}
      help={<ToolFaq items={ESCAPE_TOOLS_FAQ} />}
    />
  );
}
