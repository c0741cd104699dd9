import { FileCode2, Save } from 'lucide-react';
import { useId, useMemo, useState } from 'react';
import { saveBlob } from '../../bridge/saveBlob';
import {
  CodeTextarea,
  CopyButton,
  EditorPane,
  EmptyState,
  NoticeBanner,
  ToolbarTextButton,
  ToolWorkspace,
  useDebouncedValue,
  ToolbarSelect,
} from '../../widgets';
import { useXmlInspection, type XmlMode } from './useXmlInspection';
import './xmlInspector.css';

const EXAMPLE = '<root><item id="1">Hello</item><item id="2">World</item></root>';
const HINT = 'Format XML or query it with XPath 1.0. DTDs and external entities are not supported.';
const SAVE_FAILED = 'Could not save the result. Try copying it instead.';
const MODES: readonly { value: XmlMode; label: string }[] = [
  { value: 'beautify', label: 'Format' },
  { value: 'minify', label: 'Minify' },
  { value: 'xpath', label: 'XPath' },
];

export function XmlInspector() {
  const [text, setText] = useState('');
  const [mode, setMode] = useState<XmlMode>('beautify');
  const [expression, setExpression] = useState('');
  const [namespaces, setNamespaces] = useState('');
  const [saveFailed, setSaveFailed] = useState(false);
  const typed = useDebouncedValue(useMemo(() => ({ text, expression, namespaces }), [text, expression, namespaces]));
  const request = useMemo(() => ({ ...typed, mode }), [typed, mode]);
  const { result, error, working } = useXmlInspection(request);
  const inputId = useId();

  const save = async () => {
    if (result === null) return;
    setSaveFailed(false);
    try {
      await saveBlob(new Blob([result], { type: 'text/plain' }), mode === 'xpath' ? 'xpath-result.txt' : 'formatted.xml');
    } catch (failure) {
      console.error('Failed to save the XML result', failure);
      setSaveFailed(true);
    }
  };

  const shownError = error ?? (saveFailed ? SAVE_FAILED : null);
  const toolbar = (
    <div className="xml-inspector-toolbar">
      <label className="xml-inspector-field">
        Mode
        <ToolbarSelect label="XML mode" value={mode} choices={MODES} onChange={setMode} />
      </label>
      <ToolbarTextButton icon={FileCode2} onClick={() => setText(EXAMPLE)}>
        Example
      </ToolbarTextButton>
      {mode === 'xpath' && (
        <div className="xml-inspector-query">
          <input
            className="toolbar-field xml-inspector-expression"
            aria-label="XPath expression"
            placeholder="//item or count(//item)"
            spellCheck={false}
            value={expression}
            onChange={(event) => setExpression(event.target.value)}
          />
          <textarea
            className="toolbar-field xml-inspector-namespaces"
            aria-label="Namespace prefixes"
            placeholder="prefix=URI (one per line)"
            spellCheck={false}
            rows={2}
            value={namespaces}
            onChange={(event) => setNamespaces(event.target.value)}
          />
        </div>
      )}
    </div>
  );

  return (
    <ToolWorkspace
      id="xml-inspector"
      toolbar={toolbar}
      notice={shownError && <NoticeBanner tone="error">{shownError}</NoticeBanner>}
      first={
        <EditorPane title="XML" labelFor={inputId} scroll={false}>
          <CodeTextarea id={inputId} value={text} onChange={setText} placeholder="Paste XML to inspect" wrap="off" />
        </EditorPane>
      }
      second={
        <EditorPane
          title="Result"
          actions={
            <>
              <CopyButton value={result ?? ''} label="Copy result" />
              <ToolbarTextButton icon={Save} onClick={save} disabled={result === null}>
                Save
              </ToolbarTextButton>
            </>
          }
        >
          {working ? (
            <p className="xml-inspector-working">Processing XML</p>
          ) : result !== null ? (
            <pre className="xml-inspector-result" aria-label="Result text">
              {result}
            </pre>
          ) : (
            <EmptyState icon={FileCode2} title={error ? 'Check your XML' : 'Inspect XML locally'} hint={HINT} />
          )}
        </EditorPane>
      }
      status={`${text.length.toLocaleString()} characters · XPath 1.0`}
    />
  );
}
