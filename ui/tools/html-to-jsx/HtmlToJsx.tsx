import { Code2, X } from 'lucide-react';
import { useId, useMemo, useState } from 'react';
import { countedWord } from '../../lib/countedWord';
import {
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
import { HTML_TO_JSX_FAQ } from './faq';
import { htmlToJsx, SAMPLE_HTML as PLACEHOLDER } from './htmlToJsx';
import './htmlToJsx.css';

export function HtmlToJsx() {
  const [html, setHtml] = useState('');
  const [wrap, setWrap] = useState(false);
  const [name, setName] = useState('Component');
  // The three settle together, so a name typed mid-conversion never pairs with stale HTML.
  const settled = useDebouncedValue(useMemo(() => ({ html, wrap, name }), [html, wrap, name]));
  const result = useMemo(() => htmlToJsx(settled.html, settled.wrap, settled.name), [settled]);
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
          <CodeTextarea id={htmlId} value={html} onChange={setHtml} placeholder={PLACEHOLDER} wrap="off" />
        </EditorPane>
      }
      second={
        <EditorPane title="JSX" scroll={false} actions={<CopyButton value={jsx} label="Copy JSX" />}>
          {jsx ? (
            <TextPreview text={jsx} shown={jsx.length} label="JSX" wrap="off" />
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
