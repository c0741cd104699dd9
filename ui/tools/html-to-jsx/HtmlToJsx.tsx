import { Code2, X } from 'lucide-react';
import { useId, useMemo, useState } from 'react';
import { runInSlices } from '../../lib/async/runInSlices';
import { countedWord } from '../../lib/countedWord';
import { useCoreTask, type CoreTask } from '../../lib/core/useCoreTask';
import {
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
import { HTML_TO_JSX_FAQ } from './faq';
import { convertHtml, SAMPLE_HTML as PLACEHOLDER, type JsxResult } from './htmlToJsx';
import './htmlToJsx.css';

interface JsxInput {
  html: string;
  wrap: boolean;
  name: string;
}

// The engine's HTML parser exists only on the page, so the conversion stays here, in slices
// that leave the page free between them; a newer input stops the older run.
const CONVERT_TASK: CoreTask<JsxInput, JsxResult> = {
  onPage: ({ html, wrap, name }, signal) => runInSlices(convertHtml(html, wrap, name), signal),
};
const NOTHING: JsxResult = { ok: true, jsx: '', handlers: 0 };

export function HtmlToJsx() {
  const [html, setHtml] = useState('');
  const [wrap, setWrap] = useState(false);
  const [name, setName] = useState('Component');
  // The three settle together, so a name typed mid-conversion never pairs with stale HTML.
  const settled = useDebouncedValue(useMemo(() => ({ html, wrap, name }), [html, wrap, name]));
  // The last result stays while a long document is converted.
  const result = useCoreTask(settled, CONVERT_TASK).value ?? NOTHING;
  const htmlId = useId();

  const jsx = result.ok ? result.jsx : '';
  const status = !result.ok ? (
    <span className="html-to-jsx-error">Invalid name</span>
  ) : jsx ? (
    [countedWord(jsx.split('\n').length, 'line'), result.handlers > 0 && `${countedWord(result.handlers, 'event handler')} ${result.handlers === 1 ? 'needs' : 'need'} code`]
      .filter(Boolean)
      .join(' · ')
  ) : (
    'Ready'
  );

  const toolbar = (
    <>
      <OptionSwitch label="Wrap in a component" checked={wrap} onCheckedChange={setWrap} />
      {wrap && (
        <label className="html-to-jsx-name">
          Name
          <input className="toolbar-field html-to-jsx-name-field" value={name} spellCheck={false} onChange={(event) => setName(event.target.value)} />
        </label>
      )}
    </>
  );

  return (
    <ToolWorkspace
      id="html-to-jsx"
      toolbar={toolbar}
      notice={!result.ok && <NoticeBanner tone="error">{result.message}</NoticeBanner>}
      first={
        <EditorPane
          title="HTML"
          labelFor={htmlId}
          scroll={false}
          actions={html && <ToolbarTextButton icon={X} onClick={() => setHtml('')}>Clear</ToolbarTextButton>}
        >
          {isLongInput(html) ? (
            <LongInputPreview id={htmlId} text={html} />
          ) : (
            <CodeTextarea id={htmlId} value={html} onChange={setHtml} placeholder={PLACEHOLDER} wrap="off" />
          )}
        </EditorPane>
      }
      second={
        <EditorPane title="JSX" scroll={false} actions={<CopyButton value={jsx} label="Copy JSX" />}>
          {jsx ? (
            <OutputPreview text={jsx} label="JSX" wrap="off" />
          ) : (
            <EmptyState icon={Code2} title="JSX appears here" hint="Type or paste HTML on the left." />
          )}
        </EditorPane>
      }
      status={status}
      help={<ToolFaq items={HTML_TO_JSX_FAQ} />}
    />
  );
}
