import { FolderOpen, ImagePlus, LoaderCircle } from 'lucide-react';
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { saveBlob } from '../../bridge/saveBlob';
import { useCoreTask } from '../../lib/core/useCoreTask';
import { usePixelEncoder, type ImageFormat } from '../../lib/image';
import { zipFiles } from '../../lib/zip';
import {
  ClearButton,
  EditorPane,
  NoticeBanner,
  notifications,
  OpenFilePrompt,
  OptionSwitch,
  Segmented,
  ToolbarTextButton,
  ToolFaq,
  ToolWorkspace,
  useFileChooser,
  useFileDrop,
} from '../../widgets';
import { ANALYSIS_TASK, type AnalysisInput, type ImageAnalysis } from './analysis';
import { useCoreAction } from '../../lib/core/useCoreAction';
import { cleanImages, type CleanRun, type ImageOutput, type OpenedImage } from './cleaning';
import { IMAGE_METADATA_FAQ } from './faq';
import { ImageList } from './ImageList';
import { MetadataPane } from './MetadataPane';
import { openImages, pastedImages } from './openImages';
import {
  ACCEPTED_TYPES,
  CLEAN_FAILED,
  cleanButtonText,
  cleaningText,
  DROP_IMAGES,
  OUTPUT_FORMATS,
  PRESERVE_HELP_OFF,
  PRESERVE_HELP_ON,
  SAVE_ONE_FAILED,
  SAVE_ZIP_FAILED,
  savedOne,
  savedZip,
  statusText,
  SUPPORTED_ONLY,
  ZIP_NAME,
} from './texts';
import './imageMetadata.css';

const NO_OUTPUTS: ReadonlyMap<string, ImageOutput> = new Map();

export function ImageMetadataCleaner() {
  const [images, setImages] = useState<OpenedImage[]>([]);
  const [selected, setSelected] = useState<string | null>(null);
  const [preserve, setPreserve] = useState(false);
  const [keepColorProfile, setKeepColorProfile] = useState(true);
  const [keepOrientation, setKeepOrientation] = useState(true);
  const [format, setFormat] = useState<ImageFormat>('jpeg');
  const [quality, setQuality] = useState(85);
  const [outputs, setOutputs] = useState<ReadonlyMap<string, ImageOutput>>(NO_OUTPUTS);
  const [progress, setProgress] = useState<number | null>(null);
  const [error, setError] = useState('');
  const [skipped, setSkipped] = useState('');
  const pane = useRef<HTMLDivElement>(null);

  const input = useMemo<AnalysisInput | null>(
    () => (images.length === 0 ? null : { images, options: { keepColorProfile, keepOrientation } }),
    [images, keepColorProfile, keepOrientation],
  );
  const analysisRun = useCoreTask(input, ANALYSIS_TASK);
  const analyses = useMemo(
    () => new Map<string, ImageAnalysis>((analysisRun.value ?? []).map((analysis) => [analysis.id, analysis])),
    [analysisRun.value],
  );

  // Outputs belong to the settings they were made with.
  useEffect(() => setOutputs(NO_OUTPUTS), [preserve, keepColorProfile, keepOrientation, format, quality]);

  // Preview addresses live as long as their images.
  const shown = useRef(images);
  shown.current = images;
  useEffect(() => () => shown.current.forEach((image) => URL.revokeObjectURL(image.preview)), []);

  const encoder = usePixelEncoder();
  const { run: open } = useCoreAction(openImages, { failureLog: 'Failed to open the images' });
  // The run's own message stops it: the work keeps it as a value rather than a module failure.
  const { run: cleanWith } = useCoreAction(
    async (core, run: CleanRun): Promise<string | null> => {
      try {
        await cleanImages(core, run);
        return null;
      } catch (failure) {
        return failure instanceof Error && failure.message ? failure.message : CLEAN_FAILED;
      }
    },
    { failureLog: 'Failed to clean the images' },
  );

  const add = useCallback(async (files: readonly File[], pasted = false) => {
    const outcome = await open(files, pasted);
    if (!outcome.ok) {
      setError(outcome.failure);
      return;
    }
    const opened = outcome.value;
    setError(opened.failure ?? '');
    setSkipped(opened.skipped.length > 0 ? `${SUPPORTED_ONLY}${opened.skipped.join(', ')}.` : '');
    if (opened.images.length === 0) return;
    setImages((current) => [...current, ...opened.images]);
    setSelected((current) => current ?? opened.images[0].id);
  }, [open]);

  const chooser = useFileChooser({ accept: ACCEPTED_TYPES, multiple: true, onFiles: (files) => void add(files) });
  const listDrop = useFileDrop((files) => (files.length > 0 ? void add(files) : setError(DROP_IMAGES)));

  useEffect(() => {
    const onPaste = (event: ClipboardEvent) => {
      const here = pane.current;
      // Only while this tool's panel is on screen: a hidden tab has no layout box.
      if (!here || !here.isConnected || here.getClientRects().length === 0) return;
      const files = pastedImages(event.clipboardData);
      if (files.length === 0) return;
      event.preventDefault();
      void add(files, true);
    };
    document.addEventListener('paste', onPaste);
    return () => document.removeEventListener('paste', onPaste);
  }, [add]);

  const remove = (id: string) => {
    const image = images.find((entry) => entry.id === id);
    if (image) URL.revokeObjectURL(image.preview);
    const rest = images.filter((entry) => entry.id !== id);
    setImages(rest);
    setOutputs((current) => {
      const next = new Map(current);
      next.delete(id);
      return next;
    });
    if (selected === id) setSelected(rest[0]?.id ?? null);
  };

  const clear = () => {
    images.forEach((image) => URL.revokeObjectURL(image.preview));
    setImages([]);
    setSelected(null);
    setOutputs(NO_OUTPUTS);
    setError('');
    setSkipped('');
  };

  const busy = progress !== null;
  const clean = async (only: OpenedImage[]) => {
    setError('');
    setProgress(0);
    const made = new Map(outputs);
    const outcome = await cleanWith({
      images: only,
      analyses,
      settings: { preserve, format, quality },
      outputs: made,
      onProgress: setProgress,
      encoder,
    });
    const stopped = outcome.ok ? outcome.value : outcome.failure;
    if (stopped !== null) {
      setOutputs(made);
      setProgress(null);
      setError(stopped);
      return;
    }
    setOutputs(made);
    setProgress(null);
    const results = only.map((image) => made.get(image.id)!);
    try {
      if (results.length === 1) {
        const [output] = results;
        const blob = new Blob([output.bytes as Uint8Array<ArrayBuffer>], { type: output.mime });
        if (await saveBlob(blob, output.name)) notifications.success(savedOne(output.name));
      } else {
        const zip = zipFiles(
          results.map((output) => ({ name: output.name, bytes: output.bytes })),
          { store: true },
        );
        const blob = new Blob([zip as Uint8Array<ArrayBuffer>], { type: 'application/zip' });
        if (await saveBlob(blob, ZIP_NAME)) notifications.success(savedZip(results.length));
      }
    } catch {
      notifications.error(results.length === 1 ? SAVE_ONE_FAILED : SAVE_ZIP_FAILED);
    }
  };

  const selectedImage = images.find((image) => image.id === selected) ?? null;
  // While a changed option is being applied, the analyses on hand hold copies cleaned with the old one.
  const analysedReady = !preserve || (!analysisRun.pending && images.every((image) => analyses.has(image.id)));
  const total = images.length;

  const toolbar = (
    <>
      {chooser.input}
      <ToolbarTextButton icon={FolderOpen} onClick={chooser.open} disabled={busy}>
        Open images
      </ToolbarTextButton>
      <ClearButton shown={total > 0 && !busy} onClear={clear} />
      {preserve && (
        <>
          <OptionSwitch label="Keep color profile" checked={keepColorProfile} onCheckedChange={setKeepColorProfile} disabled={busy} />
          <OptionSwitch label="Keep orientation" checked={keepOrientation} onCheckedChange={setKeepOrientation} disabled={busy} />
        </>
      )}
      <button
        type="button"
        className="form-button form-button--primary image-metadata-clean"
        disabled={total === 0 || busy || !analysedReady}
        onClick={() => void clean(images)}
      >
        {busy && <LoaderCircle size={14} className="metadata-spinner" aria-hidden="true" />}
        {busy ? cleaningText(progress, total) : cleanButtonText(total)}
      </button>
      {total > 1 && selectedImage && (
        <ToolbarTextButton onClick={() => void clean([selectedImage])} disabled={busy || !analysedReady}>
          Save clean copy
        </ToolbarTextButton>
      )}
    </>
  );

  const secondaryToolbar = (
    <div className="image-metadata-settings">
      <div className="image-metadata-preserve">
        <OptionSwitch label="Preserve original quality" checked={preserve} onCheckedChange={setPreserve} disabled={busy} />
        <span className="image-metadata-help">{preserve ? PRESERVE_HELP_ON : PRESERVE_HELP_OFF}</span>
      </div>
      <div className="image-metadata-format" aria-disabled={preserve || busy}>
        <Segmented
          label="Output format"
          kind="radio"
          size="small"
          choices={OUTPUT_FORMATS.map((choice) => ({
            value: choice.value,
            label: `${choice.title} · ${choice.caption}`,
            disabled: preserve || busy,
          }))}
          value={format}
          onChange={setFormat}
        />
      </div>
      {!preserve && format !== 'png' && (
        <label className="image-metadata-quality">
          Quality
          <input
            type="range"
            min={1}
            max={100}
            value={quality}
            disabled={busy}
            onChange={(event) => setQuality(Number(event.target.value))}
          />
          <span>{quality}</span>
        </label>
      )}
    </div>
  );

  const notice =
    error || skipped || analysisRun.failure ? (
      <>
        {(error || analysisRun.failure) && <NoticeBanner tone="error">{error || analysisRun.failure}</NoticeBanner>}
        {skipped && <NoticeBanner>{skipped}</NoticeBanner>}
      </>
    ) : undefined;

  const first = (
    <EditorPane title="Images">
      <div ref={pane} className="image-metadata-pane" data-dragging={listDrop.dragging} {...listDrop.dropHandlers}>
        {total === 0 ? (
          <OpenFilePrompt
            icon={ImagePlus}
            title="Drop images here or click to open"
            hint="JPEG, PNG or WebP. You can also paste an image. Images stay on this device."
            onClick={chooser.open}
          />
        ) : (
          <ImageList
            images={images}
            analyses={analyses}
            outputs={outputs}
            selected={selected}
            onSelect={setSelected}
            onRemove={remove}
            disabled={busy}
          />
        )}
      </div>
    </EditorPane>
  );

  const second = (
    <EditorPane title={selectedImage ? `Metadata in ${selectedImage.name}` : 'Metadata'} scroll>
      <MetadataPane
        image={selectedImage}
        analysis={selectedImage ? analyses.get(selectedImage.id) : undefined}
        output={selectedImage ? outputs.get(selectedImage.id) : undefined}
        preserve={preserve}
        keepOrientation={keepOrientation}
        format={format}
      />
    </EditorPane>
  );

  const found = [...analyses.values()].filter((analysis) => analysis.ok);
  return (
    <ToolWorkspace
      id="image-metadata"
      toolbar={toolbar}
      secondaryToolbar={secondaryToolbar}
      notice={notice}
      first={first}
      second={second}
      status={statusText(
        total,
        found.filter((analysis) => analysis.ok && analysis.before.hasAi).length,
        found.filter((analysis) => analysis.ok && analysis.before.hasLocation).length,
      )}
      help={<ToolFaq items={IMAGE_METADATA_FAQ} />}
    />
  );
}
