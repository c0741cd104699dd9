import { Braces, Check, ClipboardPaste, FileJson, X } from 'lucide-react';
import { useRef, useState } from 'react';
import {
  CopyButton,
  EditorPane,
  EmptyState,
  isLongInput,
  LongInputPreview,
  NoticeBanner,
  Segmented,
  ToolbarTextButton,
  ToolFaq,
  ToolWorkspace,
  notifications,
  useDebouncedValue,
  type CodeTextareaHandle,
  type SegmentedChoice,
  ToolbarSelect,
} from '../../widgets';
import { JSON_VIEWER_FAQ } from './faq';
import { INPUT_ID, JsonInput } from './JsonInput';
import {
  INDENTATIONS,
  LARGE_INPUT,
  LARGE_INPUT_DELAY_MS,
  TOOLBAR_MODES,
  indentText,
  type Indentation,
  type OutputMode,
} from './options';
import { LINE_HEIGHT } from './outputWindow';
import { OutputLines } from './OutputLines';
import { QueryBar } from './QueryBar';
import { ReadErrorAlert, characterRange } from './ReadErrorAlert';
import { largeNumbersSentence, outputSizeText, readStatus, statsText } from './statusTexts';
import { useJsonView } from './useJsonView';
import { decodeAll, lineCount } from './utf8Lines';
import './jsonViewer.css';

const OUTPUT_CHOICES: readonly SegmentedChoice<OutputMode>[] = TOOLBAR_MODES.map(({ mode, label }) => ({
  value: mode,
  label,
  icon: mode === 'format' ? <Braces size={13} aria-hidden="true" /> : undefined,
}));

const CLIPBOARD_UNAVAILABLE = 'Clipboard unavailable. Paste directly into the input instead.';
const OUTPUT_TITLE_ID = 'json-viewer-output-title';

export function JsonViewer() {
  const [input, setInput] = useState('');
  const [mode, setMode] = useState<OutputMode>('format');
  const [indentation, setIndentation] = useState<Indentation>('2');
  const [query, setQuery] = useState('');
  const editor = useRef<CodeTextareaHandle>(null);

  // Long inputs are read once typing pauses; shorter ones on every change.
  const settled = useDebouncedValue(input, LARGE_INPUT_DELAY_MS);
  const source = input.length > LARGE_INPUT ? settled : input;
  const activeQuery = mode === 'query' ? query : '';
  const work = useJsonView(source, mode, indentText(indentation), activeQuery);
  const read = work.value?.read ?? null;
  const output = work.value?.output ?? null;
  const completions = read?.ok ? read.paths : [];

  const paste = async () => {
    try {
      if (!navigator.clipboard?.readText) throw new Error('The clipboard cannot be read here');
      setInput(await navigator.clipboard.readText());
    } catch (error) {
      console.error('Failed to read the clipboard:', error);
      notifications.error(CLIPBOARD_UNAVAILABLE);
    }
  };

  const showError = (offset: number, line: number) => {
    const element = editor.current?.element;
    if (!element) return;
    const [start, end] = characterRange(element.value, offset);
    element.focus();
    element.setSelectionRange(start, end);
    // Bring the line into view; the engine does not always scroll to a selection it did not make.
    const top = (line - 1) * LINE_HEIGHT;
    if (top < element.scrollTop || top + LINE_HEIGHT > element.scrollTop + element.clientHeight) {
      element.scrollTop = Math.max(0, top - element.clientHeight / 2);
    }
  };

  const toolbar = (
    <>
      <Segmented label="Output" choices={OUTPUT_CHOICES} value={mode} onChange={setMode} />
      <label className="json-indent">
        {'Indent '}
        <ToolbarSelect label="Indentation" value={indentation} choices={INDENTATIONS} onChange={setIndentation} />
      </label>
    </>
  );

  const notices = (
    <>
      {read?.ok && read.notice && <NoticeBanner>{read.notice}</NoticeBanner>}
      {read?.ok && largeNumbersSentence(read.largeNumbers) && (
        <NoticeBanner>{largeNumbersSentence(read.largeNumbers)}</NoticeBanner>
      )}
      {output && !output.ok && <NoticeBanner tone="error">{output.message}</NoticeBanner>}
      {work.failure && <NoticeBanner tone="error">{work.failure}</NoticeBanner>}
      {read && !read.ok && (
        <ReadErrorAlert
          error={read.error}
          context={read.context}
          onShow={isLongInput(input) ? undefined : () => showError(read.error.offset, read.error.line)}
        />
      )}
    </>
  );

  const shown = output?.ok ? output : null;
  const status = (
    <span className="json-status">
      <span className="json-status-read">
        {read?.ok && !work.pending && <Check size={12} className="json-status-valid" aria-hidden="true" />}
        {work.pending
          ? readStatus('working')
          : readStatus(read?.ok ? 'read' : read ? 'failed' : 'blank', read?.ok ? read.notice : null)}
      </span>
      {read?.ok && <span>{statsText(read.stats)}</span>}
      {shown && <span>{outputSizeText(lineCount(shown.lines), shown.lines.bytes.length)}</span>}
    </span>
  );

  return (
    <ToolWorkspace
      id="json-viewer"
      layoutStorageKey="brambix-json-layout"
      toolbar={toolbar}
      notice={notices}
      first={
        <EditorPane
          title="JSON Input"
          labelFor={INPUT_ID}
          scroll={false}
          actions={
            <>
              {isLongInput(input) && (
                <ToolbarTextButton icon={X} onClick={() => setInput('')}>
                  Clear
                </ToolbarTextButton>
              )}
              <ToolbarTextButton icon={ClipboardPaste} onClick={paste}>
                Paste
              </ToolbarTextButton>
            </>
          }
        >
          {isLongInput(input) ? <LongInputPreview id={INPUT_ID} text={input} /> : <JsonInput ref={editor} value={input} onChange={setInput} />}
        </EditorPane>
      }
      second={
        <EditorPane
          title="Output"
          titleId={OUTPUT_TITLE_ID}
          scroll={false}
          // The whole text is decoded only when it is copied.
          actions={<CopyButton value={shown && shown.lines.bytes.length > 0 ? () => decodeAll(shown.lines) : ''} />}
        >
          <QueryBar
            query={query}
            onQueryChange={setQuery}
            active={mode === 'query'}
            onRun={() => setMode('query')}
            completions={completions}
          />
          {shown ? (
            <OutputLines lines={shown.lines} highlight={shown.kind === 'json'} labelledBy={OUTPUT_TITLE_ID} />
          ) : work.pending && !read ? (
            <EmptyState icon={FileJson} title="Loading…" />
          ) : (
            <EmptyState
              icon={FileJson}
              title="Results appear here."
              hint="Paste JSON or a data literal. The output updates as you type."
            />
          )}
        </EditorPane>
      }
      status={status}
      help={<ToolFaq items={JSON_VIEWER_FAQ} />}
    />
  );
}
