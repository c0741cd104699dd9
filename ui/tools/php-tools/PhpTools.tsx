import { ArrowLeftRight, Braces } from 'lucide-react';
import { useId, useMemo, useState } from 'react';
import { useCoreTask } from '../../lib/core/useCoreTask';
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
  OptionSwitch,
  OutputPreview,
  ToolbarTextButton,
  ToolFaq,
  ToolWorkspace,
  useDebouncedValue,
} from '../../widgets';
import { PHP_FAQ } from './faq';
import { PHP_TASK, repairNotice, type PhpDirection, type PhpFormat, type PhpRequest } from './phpCore';
import './phpTools.css';

const FORMATS = [
  { value: 'serialized' as const, label: 'Serialized' },
  { value: 'array' as const, label: 'Array' },
];
const DIRECTIONS = [
  { value: 'to-json' as const, label: 'To JSON' },
  { value: 'from-json' as const, label: 'From JSON' },
];

const SERIALIZED_PLACEHOLDER =
  'Paste serialize() output (e.g., a:2:{s:4:"name";s:5:"Alice";s:4:"tags";a:1:{i:0;s:3:"php";}})';
const ARRAY_PLACEHOLDER = "Paste a PHP array (e.g., ['name' => 'Alice', 'tags' => ['php']])";
const JSON_PLACEHOLDER = 'Enter JSON (e.g., {"name": "Alice", "tags": ["php"]})';

const grouped = new Intl.NumberFormat();

export function PhpTools() {
  const [format, setFormat] = useState<PhpFormat>('serialized');
  const [direction, setDirection] = useState<PhpDirection>('to-json');
  const [text, setText] = useState('');
  const [longArray, setLongArray] = useState(false);
  // The text and the direction settle together, so after Swap the old text is never read
  // the new way (it would flash an error for a moment).
  const current = useMemo(() => ({ text, direction }), [text, direction]);
  const settledPair = useDebouncedValue(current);
  const settled = settledPair.text;
  const inputId = useId();
  const toJson = direction === 'to-json';

  const request = useMemo<PhpRequest | null>(
    () => (settled.trim() === '' ? null : { format, direction: settledPair.direction, text: settled, longArray }),
    [settledPair, format, settled, longArray],
  );
  const task = useCoreTask(request, PHP_TASK);
  // A result counts only while its direction is the current one.
  const sameDirection = settledPair.direction === direction;
  const result = request && sameDirection && task.value && !task.pending ? task.value : null;
  const error = (request && sameDirection && task.failure) || (result && !result.ok ? result.message : null);
  const output = result?.ok ? result.output : '';
  const phpTitle = format === 'array' ? 'PHP array' : 'Serialized';
  const inputTitle = toJson ? phpTitle : 'JSON';
  const outputTitle = toJson ? 'JSON' : phpTitle;
  const placeholder = !toJson ? JSON_PLACEHOLDER : format === 'array' ? ARRAY_PLACEHOLDER : SERIALIZED_PLACEHOLDER;

  const swap = () => {
    setText(output);
    setDirection(toJson ? 'from-json' : 'to-json');
  };

  const notice = error ? (
    <NoticeBanner tone="error">{error}</NoticeBanner>
  ) : result?.ok && result.repairs > 0 ? (
    <NoticeBanner>{repairNotice(result.repairs)}</NoticeBanner>
  ) : null;

  const status = error ? (
    <span className="php-tools-status-error">Invalid input</span>
  ) : result?.ok ? (
    `${grouped.format(settled.length)} → ${grouped.format(output.length)} characters`
  ) : (
    'Ready'
  );

  return (
    <ToolWorkspace
      id="php-tools"
      toolbar={
        <>
          <ChoiceTabs label="Format" choices={FORMATS} value={format} onChange={setFormat} />
          <ChoiceTabs label="Direction" choices={DIRECTIONS} value={direction} onChange={setDirection} />
          {format === 'array' && !toJson && <OptionSwitch label="Use array()" checked={longArray} onCheckedChange={setLongArray} />}
          <ToolbarTextButton icon={ArrowLeftRight} onClick={swap} disabled={!output}>
            Swap
          </ToolbarTextButton>
        </>
      }
      notice={notice}
      first={
        <EditorPane
          title={inputTitle}
          labelFor={inputId}
          scroll={false}
          actions={<ClearButton shown={text !== ''} onClear={() => setText('')} />}
        >
          {isLongInput(text) ? (
            <LongInputPreview id={inputId} text={text} />
          ) : (
            <CodeTextarea id={inputId} value={text} onChange={setText} placeholder={placeholder} />
          )}
        </EditorPane>
      }
      second={
        <EditorPane title={outputTitle} scroll={false} actions={<CopyButton value={output} label="Copy" accessibleName={`Copy ${outputTitle}`} />}>
          {output ? <OutputPreview text={output} label={outputTitle} /> : <EmptyState icon={Braces} title={`${outputTitle} appears here`} />}
        </EditorPane>
      }
      status={status}
      help={<ToolFaq items={PHP_FAQ} />}
    />
  );
}
