import { lazy, Suspense, useCallback, useEffect, useId, useLayoutEffect, useMemo, useRef, useState } from 'react';
import { saveBlob } from '../../bridge/saveBlob';
import { useCoreTask } from '../../lib/core/useCoreTask';
import { toPng } from '../../lib/diagram/toPng';
import { readStored, writeStored } from '../../lib/storage';
import {
  ClearButton,
  CodeTextarea,
  isLongInput,
  LongInputPreview,
  EditorPane,
  NoticeBanner,
  Segmented,
  ToolbarSelect,
  ToolbarTextButton,
  ToolFaq,
  ToolWorkspace,
  useDarkAppearance,
  useFileChooser,
} from '../../widgets';
import { toSvg } from './convert/writers';
import { applyEdit, REF_CHANGED, type Edit } from './model/edits';
import { layoutTables } from './model/geometry';
import { splitLayout, withLayout, type Point } from './model/layoutComment';
import { readText, type Reading } from './model/reading';
import { DBML_READING } from './model/readOffPage';
import { EMPTY_MODEL, type SchemaModel, type SchemaRef } from './model/schemaModel';
import { DB_DIAGRAM_FAQ } from './faq';
import { INITIAL_TEXT, isTemplateText, TEMPLATES } from './templates';
import type { Selection } from './view/DiagramCanvas';
import type { PaneActions } from './view/DiagramPane';
import { THEMES } from './view/themes';
import { ToolDialog } from './view/ToolDialog';
import './dbDiagram.css';

// The canvas and the dialogs load with their libraries after the text pane shows.
const DiagramPane = lazy(() => import('./view/DiagramPane').then((module) => ({ default: module.DiagramPane })));
const ReferenceDialog = lazy(() => import('./view/ReferenceDialog').then((module) => ({ default: module.ReferenceDialog })));
const ImportDialog = lazy(() => import('./view/ConvertDialogs').then((module) => ({ default: module.ImportDialog })));
const ExportDialog = lazy(() => import('./view/ConvertDialogs').then((module) => ({ default: module.ExportDialog })));

export const DRAFT_KEY = 'brambix-db-diagram-draft';
const PARSE_DELAY_MS = 250;
const THEME_CHOICES = [
  { value: 'light', label: 'Light' },
  { value: 'dark', label: 'Dark' },
] as const;

type Dialog = 'import' | 'export' | 'reference' | null;

const counted = (n: number, word: string) => `${n.toLocaleString()} ${word}${n === 1 ? '' : 's'}`;
const dbmlName = (name: string) => (/\.[^./]*$/.test(name) ? name.replace(/\.[^./]*$/, '.dbml') : `${name}.dbml`);
const sameRef = (a: SchemaRef, b: SchemaRef) =>
  JSON.stringify([a.from, a.to, a.partial]) === JSON.stringify([b.from, b.to, b.partial]);

export function DbDiagram() {
  const appDark = useDarkAppearance();
  const editorId = useId();
  const [text, setText] = useState(() => readStored(DRAFT_KEY) ?? INITIAL_TEXT);
  const [parsedText, setParsedText] = useState(text);
  const [replaced, setReplaced] = useState<string | null>(null);
  const [fileName, setFileName] = useState('schema.dbml');
  const [theme, setTheme] = useState<'light' | 'dark'>(() => (appDark ? 'dark' : 'light'));
  const [selection, setSelection] = useState<Selection>(null);
  const [dialog, setDialog] = useState<Dialog>(null);
  const [editError, setEditError] = useState<string | null>(null);
  const [confirmDelete, setConfirmDelete] = useState<{ table: string; refs: number } | null>(null);
  const [generation, setGeneration] = useState(0);
  const [focus, setFocus] = useState<string | null>(null);
  const colors = THEMES[theme];

  // The text is read 250 ms after the last change; templates, imports and edits are read at once.
  useEffect(() => {
    if (text === parsedText) return;
    const timer = setTimeout(() => setParsedText(text), PARSE_DELAY_MS);
    return () => clearTimeout(timer);
  }, [text, parsedText]);
  useEffect(() => {
    const timer = setTimeout(() => writeStored(DRAFT_KEY, text), PARSE_DELAY_MS);
    return () => clearTimeout(timer);
  }, [text]);

  // Small texts are read on the page at once; large ones in the worker, the last reading staying
  // meanwhile and when the worker stops.
  const read = useCoreTask(parsedText, DBML_READING);
  const [lastReading, setLastReading] = useState<Reading>(() => readText(text));
  if (read.value && read.value !== lastReading) setLastReading(read.value);
  const reading = read.value ?? lastReading;
  // A text with errors keeps the last valid model on screen.
  const [good, setGood] = useState<{ model: SchemaModel; positions: Map<string, Point> }>(() => ({
    model: reading.model ?? EMPTY_MODEL,
    positions: reading.placed,
  }));
  const [goodFor, setGoodFor] = useState(reading);
  if (goodFor !== reading) {
    setGoodFor(reading);
    if (reading.model) setGood({ model: reading.model, positions: reading.placed });
  }
  const { model, positions } = good;
  const stale = reading.errors.length > 0;

  const changeText = (next: string) => {
    setText(next);
    setEditError(null);
  };
  const setTextNow = (next: string) => {
    setText(next);
    setParsedText(next);
  };
  const replaceText = (next: string) => {
    setReplaced(text.trim() !== '' && !isTemplateText(text) ? text : null);
    setTextNow(next);
    setSelection(null);
    setEditError(null);
    setGeneration((n) => n + 1);
  };

  // The canvas's callbacks read the latest text through a ref, so typing does not redraw the canvas.
  const latest = useRef({ text, positions });
  useLayoutEffect(() => {
    latest.current = { text, positions };
  });

  const runEdit = useCallback((edit: Edit) => {
    const result = applyEdit(latest.current.text, edit, latest.current.positions);
    if (result.error !== undefined) {
      setEditError(result.error);
      return null;
    }
    setEditError(null);
    setText(result.text);
    setParsedText(result.text);
    return result;
  }, []);

  const move = useCallback((id: string, point: Point) => {
    const next = new Map(latest.current.positions);
    next.set(id, point);
    const moved = withLayout(splitLayout(latest.current.text).schemaText, next);
    setText(moved);
    setParsedText(moved);
  }, []);

  const autoLayout = () => {
    if (stale) {
      setEditError('Correct the errors in the DBML before you lay out the tables.');
      return;
    }
    setTextNow(withLayout(reading.schemaText, layoutTables(model, model.tables)));
    setGeneration((n) => n + 1);
  };

  const addTable = () => {
    const result = runEdit({ kind: 'add-table' });
    if (!result?.newTableId) return;
    setSelection({ kind: 'table', table: result.newTableId });
    setFocus(result.newTableId);
  };

  const deleteTable = (id: string) => {
    const refs = model.refs.filter((ref) => ref.from.table === id || ref.to.table === id).length;
    if (refs > 0) setConfirmDelete({ table: id, refs });
    else if (runEdit({ kind: 'delete-table', table: id })) setSelection(null);
  };

  const chooser = useFileChooser({
    accept: '.dbml,.txt',
    onFiles: ([file]) => {
      file.text().then(
        (content) => {
          replaceText(content);
          setFileName(dbmlName(file.name));
        },
        (error) => {
          console.error('Failed to read the file', error);
          setEditError(`Could not read ${file.name}.`);
        },
      );
    },
  });

  const saveDbml = async () => {
    try {
      await saveBlob(new Blob([text], { type: 'text/plain' }), fileName);
    } catch (error) {
      console.error('Failed to save the .dbml file', error);
      setEditError('Could not save the .dbml file. Copy the DBML instead.');
    }
  };

  const picture = () => toSvg(model, positions, colors);
  const saveSvg = async () => {
    try {
      await saveBlob(new Blob([picture().svg], { type: 'image/svg+xml' }), fileName.replace(/\.dbml$/i, '') + '.svg');
    } catch (error) {
      console.error('Failed to save the SVG file', error);
      setEditError('Could not save the SVG file.');
    }
  };
  const savePng = async () => {
    try {
      const png = await toPng(picture(), 2, colors.background);
      if (!png.ok) throw new Error(png.message);
      await saveBlob(png.png, fileName.replace(/\.dbml$/i, '') + '.png');
    } catch (error) {
      console.error('Failed to save the PNG file', error);
      setEditError('Could not save the PNG file.');
    }
  };

  const chooseTemplate = (id: string) => {
    const template = TEMPLATES.find((entry) => entry.id === id);
    if (template) replaceText(template.text);
  };

  const tables = model.tables.length;
  const status = tables > 0 ? `${counted(tables, 'table')} · ${counted(model.refs.length, 'reference')}` : stale ? 'Invalid input' : 'Ready';

  const notice = (
    <>
      {stale ? (
        <NoticeBanner tone="error">
          {reading.errors.slice(0, 3).map((error, index) => (
            <pre key={index} className="db-error">
              {error.line > 0 ? `Line ${error.line}, column ${error.column}: ${error.message}` : error.message}
            </pre>
          ))}
          {tables > 0 && <p>The diagram shows the last DBML that was valid.</p>}
        </NoticeBanner>
      ) : editError ? (
        <NoticeBanner tone="error">{editError}</NoticeBanner>
      ) : reading.warning ? (
        <NoticeBanner tone="neutral">{reading.warning}</NoticeBanner>
      ) : null}
    </>
  );

  const deleteRef = (ref: SchemaRef) => {
    const index = model.refs.findIndex((candidate) => sameRef(candidate, ref));
    if (index === -1) {
      setEditError(REF_CHANGED);
      return;
    }
    if (runEdit({ kind: 'delete-ref', index })) setSelection(null);
  };

  // Stable for the memoised pane: each call reaches the latest handler.
  const handlers = useRef<PaneActions | null>(null);
  useLayoutEffect(() => {
    handlers.current = {
      onAddTable: addTable,
      onAutoLayout: autoLayout,
      onDeleteTable: deleteTable,
      onDeleteRef: deleteRef,
      onSaveSvg: () => void saveSvg(),
      onSavePng: () => void savePng(),
    };
  });
  const paneActions = useMemo<PaneActions>(
    () => ({
      onAddTable: () => handlers.current?.onAddTable(),
      onAutoLayout: () => handlers.current?.onAutoLayout(),
      onDeleteTable: (id) => handlers.current?.onDeleteTable(id),
      onDeleteRef: (ref) => handlers.current?.onDeleteRef(ref),
      onSaveSvg: () => handlers.current?.onSaveSvg(),
      onSavePng: () => handlers.current?.onSavePng(),
    }),
    [],
  );

  return (
    <>
    <ToolWorkspace
      id="db-diagram"
      toolbar={
        <>
          <ToolbarSelect
            label="Template"
            value=""
            choices={[{ value: '', label: 'Template…', disabled: true }, ...TEMPLATES.map((template) => ({ value: template.id, label: template.label }))]}
            onChange={chooseTemplate}
          />
          {replaced !== null && (
            <ToolbarTextButton
              onClick={() => {
                setTextNow(replaced);
                setReplaced(null);
                setGeneration((n) => n + 1);
              }}
            >
              Undo
            </ToolbarTextButton>
          )}
          <ToolbarTextButton onClick={chooser.open}>Open</ToolbarTextButton>
          {chooser.input}
          <ToolbarTextButton disabled={text === ''} onClick={() => void saveDbml()}>
            Save .dbml
          </ToolbarTextButton>
          <ToolbarTextButton onClick={() => setDialog('import')}>Import</ToolbarTextButton>
          <ToolbarTextButton disabled={tables === 0 || stale} onClick={() => setDialog('export')}>
            Export
          </ToolbarTextButton>
          <Segmented label="Diagram theme" choices={THEME_CHOICES} value={theme} onChange={setTheme} size="small" />
        </>
      }
      notice={notice}
      first={
        <EditorPane
          title="DBML"
          labelFor={editorId}
          scroll={false}
          actions={
            <>
              <ToolbarTextButton onClick={() => setDialog('reference')}>Reference</ToolbarTextButton>
              <ClearButton shown={text !== ''} onClear={() => replaceText('')} />
            </>
          }
        >
          {isLongInput(text) ? (
            <LongInputPreview id={editorId} className="db-editor" text={text} />
          ) : (
            <CodeTextarea
              id={editorId}
              className="db-editor"
              value={text}
              onChange={changeText}
              wrap="off"
              spellCheck={false}
              placeholder={'Table users {\n  id integer [pk]\n}'}
            />
          )}
        </EditorPane>
      }
      second={
        <Suspense fallback={<EditorPane title="Diagram">{null}</EditorPane>}>
          <DiagramPane
            key={generation}
            model={model}
            positions={positions}
            colors={colors}
            dimmed={stale}
            selection={selection}
            focus={focus}
            onSelect={setSelection}
            onMove={move}
            onEdit={runEdit}
            actions={paneActions}
          />
        </Suspense>
      }
      status={status}
      help={<ToolFaq items={DB_DIAGRAM_FAQ} />}
    />
      <Suspense fallback={null}>
        {dialog === 'reference' && <ReferenceDialog onClose={() => setDialog(null)} />}
        {dialog === 'import' && (
          <ImportDialog
            onClose={() => setDialog(null)}
            onImported={(imported) => {
              replaceText(imported);
              setDialog(null);
            }}
          />
        )}
        {dialog === 'export' && (
          <ExportDialog schemaText={reading.schemaText} model={model} positions={positions} onClose={() => setDialog(null)} />
        )}
      </Suspense>
      {confirmDelete && (
        <ToolDialog title="Delete table" onClose={() => setConfirmDelete(null)}>
          <div className="db-dialog-body">
            <p>
              {confirmDelete.refs === 1
                ? `Delete ${confirmDelete.table} and its reference?`
                : `Delete ${confirmDelete.table} and its ${confirmDelete.refs} references?`}
            </p>
            <div className="db-dialog-actions">
              <button type="button" onClick={() => setConfirmDelete(null)}>
                Cancel
              </button>
              <button
                type="button"
                className="db-danger"
                onClick={() => {
                  if (runEdit({ kind: 'delete-table', table: confirmDelete.table })) setSelection(null);
                  setConfirmDelete(null);
                }}
              >
                Delete
              </button>
            </div>
          </div>
        </ToolDialog>
      )}
    </>
  );
}
