import { lazy, Suspense, useEffect, useId, useMemo, useState } from 'react';
import { countedWord } from '../../lib/countedWord';
import { useCoreTask } from '../../lib/core/useCoreTask';
import { useDiagramRender } from '../../lib/diagram/useDiagramRender';
import {
  ClearButton,
  CodeTextarea,
  EditorPane,
  NoticeBanner,
  Segmented,
  ToolbarSelect,
  ToolbarTextButton,
  ToolFaq,
  ToolWorkspace,
  useDarkAppearance,
} from '../../widgets';
import { useFlowchartEditor } from './draw/useFlowchartEditor';
import { MERMAID_FAQ } from './faq';
import { READ_FLOWCHART_TASK } from './mermaidRendererCore';
import { PreviewPane } from './PreviewPane';
import { ZOOMS, type Mode, type Zoom } from './previewSettings';
import { INITIAL_TEXT, TEMPLATES, isTemplateText } from './templates';
import './mermaidRenderer.css';

// The canvas and its node-graph library load when Draw is first chosen.
const DrawPane = lazy(() => import('./draw/DrawPane').then((module) => ({ default: module.DrawPane })));

const MODES = [
  { value: 'preview', label: 'Preview' },
  { value: 'draw', label: 'Draw' },
] as const;
const THEMES = [
  { value: 'light', label: 'Light' },
  { value: 'dark', label: 'Dark' },
] as const;

export function MermaidRenderer() {
  const appDark = useDarkAppearance();
  const editorId = useId();
  const [text, setText] = useState(INITIAL_TEXT);
  const [replaced, setReplaced] = useState<string | null>(null);
  const [theme, setTheme] = useState<'light' | 'dark'>(() => (appDark ? 'dark' : 'light'));
  const [zoom, setZoom] = useState<Zoom>('fit');
  const [mode, setMode] = useState<Mode>('preview');
  const [saveError, setSaveError] = useState<string | null>(null);
  const dark = theme === 'dark';

  const render = useDiagramRender(text, dark);
  const reading = useCoreTask(mode === 'draw' ? text : null, READ_FLOWCHART_TASK);
  const editor = useFlowchartEditor(reading.value, setText);

  useEffect(() => {
    if (reading.failure) console.error('Failed to read the flowchart:', reading.failure);
  }, [reading.failure]);

  const replaceText = (next: string) => {
    setText(next);
    editor.restart();
  };

  const chooseTemplate = (id: string) => {
    const template = TEMPLATES.find((entry) => entry.id === id);
    if (!template) return;
    setReplaced(text.trim() !== '' && !isTemplateText(text) ? text : null);
    replaceText(template.text);
  };

  const undoTemplate = () => {
    if (replaced === null) return;
    replaceText(replaced);
    setReplaced(null);
  };

  const status = useMemo(() => {
    if (mode === 'draw') {
      const chart = editor.chart;
      if (!chart) return 'Ready';
      const nodes = chart.nodes.length;
      const links = chart.edges.length;
      return `${countedWord(nodes, 'node')} · ${countedWord(links, 'link')}`;
    }
    if (render.error && !render.diagram) return 'Invalid input';
    if (!render.diagram) return 'Ready';
    const { type, width, height } = render.diagram;
    return `${type} · ${width} × ${height} · ${zoom === 'fit' ? 'Fit' : `${zoom}%`}`;
  }, [mode, editor.chart, render, zoom]);

  const notice = (
    <>
      {mode === 'preview' && render.error && (
        <NoticeBanner tone="error">
          <pre className="mermaid-error">{render.error}</pre>
          {render.diagram && <p>The preview shows the last diagram that rendered.</p>}
        </NoticeBanner>
      )}
      {mode === 'preview' && saveError && <NoticeBanner tone="error">{saveError}</NoticeBanner>}
      {mode === 'draw' && editor.editError && <NoticeBanner tone="error">{editor.editError}</NoticeBanner>}
      {mode === 'draw' && editor.readError && (
        <NoticeBanner tone="error">
          {editor.readError}
          {editor.stale && <p>The canvas shows the last flowchart that Draw mode could read.</p>}
        </NoticeBanner>
      )}
    </>
  );

  return (
    <ToolWorkspace
      id="mermaid-renderer"
      toolbar={
        <>
          <Segmented label="Mode" choices={MODES} value={mode} onChange={setMode} size="small" />
          <ToolbarSelect
            label="Template"
            value=""
            choices={[{ value: '', label: 'Template…', disabled: true }, ...TEMPLATES.map((template) => ({ value: template.id, label: template.label }))]}
            onChange={chooseTemplate}
          />
          {replaced !== null && <ToolbarTextButton onClick={undoTemplate}>Undo template</ToolbarTextButton>}
          <Segmented label="Diagram theme" choices={THEMES} value={theme} onChange={setTheme} size="small" />
          {mode === 'preview' && (
            <ToolbarSelect label="Zoom" value={zoom} choices={ZOOMS} onChange={setZoom} />
          )}
        </>
      }
      notice={notice}
      first={
        <EditorPane
          title="Mermaid"
          labelFor={editorId}
          scroll={false}
          actions={<ClearButton shown={text !== ''} onClear={() => replaceText('')} />}
        >
          <CodeTextarea
            id={editorId}
            className="mermaid-editor"
            value={text}
            onChange={setText}
            wrap="off"
            spellCheck={false}
            placeholder={'flowchart LR\\n  A --> B'}
          />
        </EditorPane>
      }
      second={
        mode === 'preview' ? (
          <PreviewPane
            diagram={render.diagram}
            failed={render.error !== null}
            dark={dark}
            zoom={zoom}
            onSaveError={setSaveError}
          />
        ) : (
          <Suspense fallback={<EditorPane title="Canvas">{null}</EditorPane>}>
            <DrawPane editor={editor} dark={dark} onStart={replaceText} />
          </Suspense>
        )
      }
      status={status}
      help={<ToolFaq items={MERMAID_FAQ} />}
    />
  );
}
