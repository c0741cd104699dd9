import { Maximize2, MonitorPlay } from 'lucide-react';
import { useCallback, useId, useMemo, useRef, useState } from 'react';
import { buildPreviewDocument, guardedPreviewDocument, previewSandbox } from '../../lib/preview';
import {
  ClearButton,
  CodeTextarea,
  EditorPane,
  EmptyState,
  NoticeBanner,
  Segmented,
  OptionSwitch,
  ToolbarTextButton,
  ToolFaq,
  ToolWorkspace,
  useDebouncedValue,
  usePreviewScrollSync,
  type CodeTextareaHandle,
} from '../../widgets';
import { DeviceBar } from './DeviceBar';
import type { PreviewSize } from './devices';
import { HTML_PREVIEW_FAQ } from './faq';
import { FullScreenPreview } from './FullScreenPreview';
import { PreviewStage } from './PreviewStage';
import { PONG_SCRIPT, PREVIEW_SCRIPT_STOPPED, useHostPageWatch, useScriptWatchdog } from './scriptWatchdog';
import { sizeText } from './sizing';
import './htmlPreview.css';

const PLACEHOLDER = `<style>
  h1 { font-family: system-ui; color: teal; }
</style>
<h1>Hello</h1>
<p>Edit the HTML to update the preview.</p>`;

const BACKGROUNDS = [
  { value: 'light', label: 'Light' },
  { value: 'dark', label: 'Dark' },
] as const;

/** Text settles for 300 ms before the frame reloads: a reload resets the page's own state. */
const PREVIEW_DEBOUNCE_MS = 300;

export function HtmlPreview() {
  const [html, setHtml] = useState('');
  const [scripts, setScripts] = useState(false);
  const [background, setBackground] = useState<'light' | 'dark'>('light');
  const [size, setSize] = useState<PreviewSize>({ width: null, height: null });
  const [zoom, setZoom] = useState<number | null>(null);
  const [factor, setFactor] = useState(1);
  const [fullScreen, setFullScreen] = useState(false);
  const settled = useDebouncedValue(html, PREVIEW_DEBOUNCE_MS);
  const htmlId = useId();

  const editorRef = useRef<CodeTextareaHandle>(null);
  const editorElement = useMemo(() => ({ get current() { return editorRef.current?.element ?? null; } }), []);
  const frameRef = useRef<HTMLIFrameElement>(null);
  const scroll = usePreviewScrollSync(editorElement, frameRef);

  const document = useMemo(() => {
    if (!settled.trim()) return '';
    const built = buildPreviewDocument(settled, { scripts, dark: background === 'dark', headScript: PONG_SCRIPT });
    // A script could navigate its own frame to a remote address; the guard refuses that.
    return scripts ? guardedPreviewDocument(built) : built;
  }, [settled, scripts, background]);
  // Scripts and the same origin never go together: the frame would reach the app.
  const sandbox = scripts ? [previewSandbox(true)] : [previewSandbox(false), 'allow-same-origin'];
  // A stuck script is removed with its frame: turning scripts off recreates the frame.
  const [stopped, setStopped] = useState(false);
  useHostPageWatch(scripts && document !== '');
  useScriptWatchdog(frameRef, document, scripts && document !== '', () => {
    setScripts(false);
    setStopped(true);
  });
  const switchScripts = (on: boolean) => {
    setStopped(false);
    setScripts(on);
  };
  const onZoomFactor = useCallback((value: number) => setFactor(value), []);

  const bar = <DeviceBar size={size} zoom={zoom} onSize={setSize} onZoom={setZoom} />;
  const stage = (
    <PreviewStage
      document={document}
      sandbox={sandbox}
      frameKey={scripts ? 'scripts' : 'static'}
      size={size}
      zoom={zoom}
      onSize={setSize}
      onZoomFactor={onZoomFactor}
      frameRef={frameRef}
      onFrameLoad={scroll.onFrameLoad}
    />
  );

  const preview = !document ? (
    <EmptyState icon={MonitorPlay} title="The preview appears here" hint="Type or paste HTML on the left." />
  ) : fullScreen ? (
    <EmptyState icon={Maximize2} title="The preview is in full screen" hint="Press Esc to return." />
  ) : (
    <div className="html-preview-column">
      {bar}
      {stage}
    </div>
  );

  return (
    <ToolWorkspace
      id="html-preview"
      toolbar={
        <>
          <Segmented label="Preview background" choices={BACKGROUNDS} value={background} onChange={setBackground} />
          <OptionSwitch label="Run scripts" checked={scripts} onCheckedChange={switchScripts} />
        </>
      }
      notice={
        <>
          {stopped && <NoticeBanner tone="error">{PREVIEW_SCRIPT_STOPPED}</NoticeBanner>}
          <p className="html-preview-notice">
          {scripts ? 'Scripts run in an isolated frame. They cannot reach the app or your files. ' : 'Scripts are off. '}
          Remote images and scripts do not load, so the preview stays offline.
          </p>
        </>
      }
      first={
        <EditorPane
          title="HTML"
          labelFor={htmlId}
          scroll={false}
          actions={<ClearButton shown={html !== ''} onClear={() => setHtml('')} />}
        >
          <CodeTextarea
            id={htmlId}
            ref={editorRef}
            value={html}
            onChange={setHtml}
            placeholder={PLACEHOLDER}
            wrap="off"
            onScroll={scroll.onEditorScroll}
          />
        </EditorPane>
      }
      second={
        <EditorPane
          title="Preview"
          scroll={false}
          actions={
            <ToolbarTextButton icon={Maximize2} disabled={!document} onClick={() => setFullScreen(true)}>
              Full screen
            </ToolbarTextButton>
          }
        >
          {preview}
          {fullScreen && document && (
            <FullScreenPreview bar={bar} onClose={() => setFullScreen(false)}>
              {stage}
            </FullScreenPreview>
          )}
        </EditorPane>
      }
      status={
        <span className="html-preview-status">
          <span>{sizeText(size)}</span>
          <span>{`${Math.round(factor * 100)}%`}</span>
          <span>{scripts ? 'Scripts on' : 'Scripts off'}</span>
          <span>Network blocked</span>
        </span>
      }
      help={<ToolFaq items={HTML_PREVIEW_FAQ} />}
    />
  );
}
