import { useCallback, useEffect, useReducer, useRef, useState } from 'react';
import { countedWord } from '../../lib/countedWord';
import { useCoreAction } from '../../lib/core/useCoreAction';
import { NoticeBanner, notifications, ToolFaq, ToolWorkspace, useFileChooser } from '../../widgets';
import { PdfBuilder, SAVE_FAILED } from './buildJob';
import { PDF_TOOLS_FAQ } from './faq';
import { FilesPane } from './FilesPane';
import { notRead, readSource } from './intake';
import {
  addSource,
  clearModel,
  deletePages,
  EMPTY_MODEL,
  movePage,
  removeSource,
  rotatePages,
  selectPositions,
  setSelection,
  toggleSelected,
  type PageModel,
} from './pageModel';
import { PagesPane } from './PagesPane';
import { PdfToolbar, type ActionName } from './PdfToolbar';
import { pdfToolsCore, type PdfToolsCore } from './pdfToolsCore';
import { PdfRenderer } from './pdfjsLoader';
import { saveImages, savePdf, splitPages, type SaveSettings } from './saving';
import { Thumbnails } from './thumbnails';
import './pdfTools.css';

const BUSY_MESSAGES: Record<ActionName, string> = {
  pdf: 'Saving the PDF…',
  split: 'Splitting the pages…',
  images: 'Rendering the pages…',
};
const ACTIONS = { pdf: savePdf, split: splitPages, images: saveImages };

function messageOf(error: unknown, fallback: string): string {
  return error instanceof Error && error.message ? error.message : fallback;
}

export function PdfTools() {
  // The model lives in a ref as well, so that reads after an await see the latest one.
  const modelRef = useRef<PageModel>(EMPTY_MODEL);
  const [model, setModel] = useState<PageModel>(EMPTY_MODEL);
  const [settings, setSettings] = useState<SaveSettings>({ imagePageSize: 'image', format: 'png', dpi: 150 });
  const [busy, setBusy] = useState<string | null>(null);
  const [reading, setReading] = useState(0);
  const [range, setRange] = useState('');
  const [rangeError, setRangeError] = useState<string | null>(null);
  const [, thumbnailArrived] = useReducer((n: number) => n + 1, 0);
  // PDF.js's worker belongs to the view: started with the first document, ended when it closes.
  const renderer = useRef<PdfRenderer | null>(null);
  renderer.current ??= new PdfRenderer();
  const thumbnails = useRef<Thumbnails | null>(null);
  thumbnails.current ??= new Thumbnails(thumbnailArrived, renderer.current);
  const builder = useRef<PdfBuilder | null>(null);
  builder.current ??= new PdfBuilder();
  const intake = useRef<Promise<void>>(Promise.resolve());
  const open = useRef(true);
  // Every step that needs the core's rules: the module's load and failure are handled by the action.
  const { run: withRules } = useCoreAction(async (core, step: (rules: PdfToolsCore) => unknown) => step(pdfToolsCore(core)), {
    failureLog: 'Failed to run the PDF Tools rules',
  });
  // A step's own error is a message to show, not the module's failure.
  const settle = useCallback(
    async <T,>(step: (rules: PdfToolsCore) => Promise<T>, fallback: string): Promise<{ ok: true; value: T } | { ok: false; message: string }> => {
      const outcome = await withRules((rules) =>
        step(rules).then(
          (value) => ({ ok: true as const, value }),
          (error: unknown) => ({ ok: false as const, message: messageOf(error, fallback) }),
        ),
      );
      return outcome.ok ? (outcome.value as { ok: true; value: T } | { ok: false; message: string }) : { ok: false, message: outcome.failure };
    },
    [withRules],
  );
  const withCore = (step: (rules: PdfToolsCore) => void) =>
    void withRules(step).then((outcome) => !outcome.ok && open.current && notifications.error(outcome.failure));

  useEffect(() => {
    open.current = true;
    return () => {
      open.current = false;
      thumbnails.current?.clear();
      builder.current?.stop();
      renderer.current?.end();
    };
  }, []);

  const update = useCallback((step: (model: PageModel) => PageModel) => {
    modelRef.current = step(modelRef.current);
    setModel(modelRef.current);
  }, []);

  // Files are read one after another, across several adds, each counted until done.
  const addFiles = useCallback(
    (files: File[]) => {
      setReading((count) => count + files.length);
      for (const file of files) {
        intake.current = intake.current.then(async () => {
          const read = await settle((rules) => readSource(file, rules), notRead(file.name));
          if (!open.current) return;
          setReading((count) => count - 1);
          if (!read.ok) {
            notifications.error(read.message);
            return;
          }
          update((current) => addSource(current, read.value));
          thumbnails.current?.add(modelRef.current.sources[modelRef.current.sources.length - 1]);
        });
      }
    },
    [update, settle],
  );

  const chooser = useFileChooser({ accept: 'application/pdf,.pdf,image/*', multiple: true, onFiles: addFiles });

  const act = async (action: ActionName) => {
    if (busy) return;
    setBusy(BUSY_MESSAGES[action]);
    const saved = await settle((rules) => ACTIONS[action](modelRef.current, settings, rules, builder.current!, renderer.current!), SAVE_FAILED);
    if (!open.current) return;
    setBusy(null);
    if (!saved.ok) notifications.error(saved.message);
    else if (saved.value) notifications.success(`Saved ${saved.value}.`);
  };

  const applyRange = () =>
    withCore((rules) => {
      const result = rules.select(range, modelRef.current.pages.length);
      if (result.ok) update((current) => selectPositions(current, result.positions));
      else setRangeError(result.message);
    });

  const rotate = (ids: ReadonlySet<string>, degrees: number) =>
    withCore((rules) => update((current) => rotatePages(current, ids, degrees, (value) => rules.rotation(value))));

  const removeFile = (sourceId: string) => {
    thumbnails.current?.remove(sourceId);
    update((current) => removeSource(current, sourceId));
  };

  const clearAll = () => {
    thumbnails.current?.clear();
    update(clearModel);
    setRange('');
    setRangeError(null);
  };

  const disabled = busy !== null;
  const { sources, pages, selected } = model;
  const status =
    pages.length === 0
      ? 'Ready'
      : `${countedWord(sources.length, 'file')} · ${countedWord(pages.length, 'page')} · Actions use ${selected.size > 0 ? countedWord(selected.size, 'page') : 'all pages'}`;

  return (
    <ToolWorkspace
      id="pdf-tools"
      toolbar={
        <PdfToolbar
          settings={settings}
          hasImages={sources.some((source) => source.kind === 'image')}
          canSave={pages.length > 0 && !disabled}
          onAdd={chooser.open}
          onAction={(action) => void act(action)}
          onSettings={setSettings}
        />
      }
      notice={
        busy && (
          <NoticeBanner>
            <span role="status">{busy}</span>
          </NoticeBanner>
        )
      }
      first={
        <>
          {chooser.input}
          <FilesPane
            sources={sources}
            reading={reading}
            disabled={disabled}
            onAdd={addFiles}
            onOpen={chooser.open}
            onRemove={removeFile}
            onClear={clearAll}
          />
        </>
      }
      second={
        <PagesPane
          pages={pages}
          sources={sources}
          selected={selected}
          thumbnail={(page) => thumbnails.current?.url(page.sourceId, page.pageIndex)}
          disabled={disabled}
          range={range}
          rangeError={rangeError}
          onRangeChange={(text) => {
            setRange(text);
            setRangeError(null);
          }}
          onRangeApply={() => void applyRange()}
          onToggle={(id) => update((current) => toggleSelected(current, id))}
          onMove={(from, to) => update((current) => movePage(current, from, to))}
          onRotate={(ids, degrees) => void rotate(ids, degrees)}
          onDelete={(ids) => update((current) => deletePages(current, ids))}
          onSelectAll={() => update((current) => setSelection(current, current.pages.map((page) => page.id)))}
          onClearSelection={() => update((current) => setSelection(current, []))}
        />
      }
      status={status}
      help={<ToolFaq items={PDF_TOOLS_FAQ} />}
    />
  );
}
