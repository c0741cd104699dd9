import { ArrowLeftRight, Link2, X } from 'lucide-react';
import { useId, useMemo, useState } from 'react';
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
import { URL_ENCODER_FAQ } from './faq';
import { ParsedUrlPane } from './ParsedUrlPane';
import { parseUrl, type UrlParameter } from './parsedUrl';
import { decodeUrlText, encodeUrlText, type Scope } from './urlCodec';
import './urlEncoder.css';

type Mode = 'encode' | 'decode' | 'parse';

const MODES = [
  { value: 'encode', label: 'Encode' },
  { value: 'decode', label: 'Decode' },
  { value: 'parse', label: 'Parse URL' },
] as const;

const SCOPES = [
  { value: 'component', label: 'Component' },
  { value: 'full', label: 'Full URL' },
] as const;

const URL_PLACEHOLDER = 'https://user:secret@example.com:8080/docs/page?tag=a&tag=b#intro';

export function UrlEncoder() {
  const [mode, setMode] = useState<Mode>('encode');
  const [scope, setScope] = useState<Scope>('component');
  const [plus, setPlus] = useState(false);
  const [text, setText] = useState('');
  const [urlText, setUrlText] = useState('');
  const settledText = useDebouncedValue(text);
  const settledUrl = useDebouncedValue(urlText);
  const [edits, setEdits] = useState<{ source: string; params: UrlParameter[] } | null>(null);
  const textId = useId();
  const urlId = useId();

  const spacesAsPlus = plus && scope === 'component';
  const converted = useMemo(() => {
    if (mode === 'parse' || settledText === '') return null;
    return mode === 'encode' ? encodeUrlText(settledText, scope, spacesAsPlus) : decodeUrlText(settledText, scope, spacesAsPlus);
  }, [mode, settledText, scope, spacesAsPlus]);
  const output = converted?.ok ? converted.text : '';

  const parsed = useMemo(() => (settledUrl.trim() === '' ? null : parseUrl(settledUrl)), [settledUrl]);
  // Edits belong to the URL they were made on; a new URL starts from its own parameters.
  const url = parsed?.ok ? { ...parsed.url, params: edits?.source === settledUrl ? edits.params : parsed.url.params } : null;

  const error = mode === 'parse' ? (parsed && !parsed.ok ? parsed.message : null) : converted && !converted.ok ? converted.message : null;

  const swap = () => {
    setText(output);
    setMode(mode === 'encode' ? 'decode' : 'encode');
  };

  const toolbar = (
    <>
      <ChoiceTabs label="Mode" choices={MODES} value={mode} onChange={setMode} />
      {mode !== 'parse' && (
        <>
          <ChoiceTabs label="Scope" choices={SCOPES} value={scope} onChange={setScope} />
          {scope === 'component' && (
            <span className="url-option">
              <OptionSwitch label="Spaces as +" checked={plus} onCheckedChange={setPlus} />
            </span>
          )}
          <ToolbarTextButton icon={ArrowLeftRight} onClick={swap} disabled={output === ''}>
            Swap
          </ToolbarTextButton>
        </>
      )}
    </>
  );

  const textTitle = mode === 'encode' ? 'Text' : 'Encoded text';
  const outputTitle = mode === 'encode' ? 'Encoded' : 'Decoded';
  const first =
    mode === 'parse' ? (
      <EditorPane
        title="URL"
        labelFor={urlId}
        scroll={false}
        actions={urlText && <ToolbarTextButton icon={X} onClick={() => setUrlText('')}>Clear</ToolbarTextButton>}
      >
        <CodeTextarea id={urlId} value={urlText} onChange={setUrlText} placeholder={URL_PLACEHOLDER} />
      </EditorPane>
    ) : (
      <EditorPane
        title={textTitle}
        labelFor={textId}
        scroll={false}
        actions={text && <ToolbarTextButton icon={X} onClick={() => setText('')}>Clear</ToolbarTextButton>}
      >
        <CodeTextarea
          id={textId}
          value={text}
          onChange={setText}
          placeholder={
            mode === 'encode'
              ? 'Enter text to encode (e.g., Hello World! @#$)'
              : 'Enter URL-encoded text (e.g., Hello%20World%21%20%40%23%24)'
          }
        />
      </EditorPane>
    );

  const second =
    mode === 'parse' ? (
      <EditorPane title="Parts">
        <ParsedUrlPane url={url} onParamsChange={(params) => setEdits({ source: settledUrl, params })} />
      </EditorPane>
    ) : (
      <EditorPane
        title={outputTitle}
        scroll={false}
        actions={<CopyButton value={output} accessibleName={`Copy ${outputTitle.toLowerCase()} text`} />}
      >
        {output ? (
          <TextPreview text={output} shown={output.length} label={`${outputTitle} text`} />
        ) : (
          <EmptyState icon={Link2} title={`${outputTitle} text appears here`} />
        )}
      </EditorPane>
    );

  const status = error ? (
    <span className="url-status-error">Invalid input</span>
  ) : mode === 'parse' ? (
    url ? (
      `${url.hostname || url.protocol} · ${url.params.length.toLocaleString()} ${url.params.length === 1 ? 'parameter' : 'parameters'}`
    ) : (
      'Ready'
    )
  ) : output ? (
    `${settledText.length.toLocaleString()} → ${output.length.toLocaleString()} characters`
  ) : (
    'Ready'
  );

  return (
    <ToolWorkspace
      id="url-encoder"
      toolbar={toolbar}
      notice={error && <NoticeBanner tone="error">{error}</NoticeBanner>}
      first={first}
      second={second}
      status={status}
      help={<ToolFaq items={URL_ENCODER_FAQ} />}
    />
  );
}
