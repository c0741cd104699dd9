import { Loader2, Upload, Download } from 'lucide-react';
import { useEffect, useRef, useState } from 'react';
import { saveBlob } from '../../bridge/saveBlob';
import { loadImageFile, usePixelEncoder } from '../../lib/image';
import { notifications, useFileChooser } from '../../widgets';
import { IconButton } from './IconButton';
import { compressFile, type Compressed } from './compressFile';
import { formatText, savingsPercent, savingsText, sizeText } from './display';
import { Figures } from './Figures';
import { ACCEPT, effectiveFormat, isAcceptedType, outputName } from './formats';
import { DEFAULT_SETTINGS, type CompressionSettings } from './settings';
import { CompressionSettingsPanel } from './SettingsPanels';
import { useEffectiveSettings } from './useEffectiveSettings';
import { useObjectUrl } from './useObjectUrl';

type Run = { state: 'idle' } | { state: 'running' } | { state: 'done'; result: Compressed } | { state: 'failed'; message: string };

export function SingleImageTab() {
  const [file, setFile] = useState<File | null>(null);
  const [source, setSource] = useState<{ width: number; height: number } | null>(null);
  // A file the engine cannot decode would show as a broken image.
  const [unreadable, setUnreadable] = useState(false);
  const [settings, setSettings] = useState<CompressionSettings>(DEFAULT_SETTINGS);
  const [run, setRun] = useState<Run>({ state: 'idle' });
  const effective = useEffectiveSettings(settings);
  const encoder = usePixelEncoder();
  const latest = useRef(0);

  const chooser = useFileChooser({
    accept: ACCEPT,
    onFiles: ([chosen]) => {
      if (!isAcceptedType(chosen.type)) {
        notifications.error('Please choose a JPG, PNG, or WebP image.');
        return;
      }
      setFile(chosen);
      setSource(null);
      setUnreadable(false);
      setSettings((current) => ({ ...current, resize: { ...current.resize, width: null, height: null } }));
    },
  });

  useEffect(() => {
    if (!file) return;
    let live = true;
    loadImageFile(file)
      .then((image) => {
        if (live) setSource({ width: image.naturalWidth, height: image.naturalHeight });
        image.src = '';
      })
      .catch(() => live && setUnreadable(true));
    return () => {
      live = false;
    };
  }, [file]);

  useEffect(() => {
    if (!file) return;
    // A newer run supersedes this one: it finishes, but its result is dropped.
    const runId = ++latest.current;
    setRun({ state: 'running' });
    compressFile(file, effective, encoder).then(
      (result) => runId === latest.current && setRun({ state: 'done', result }),
      (error: Error) => runId === latest.current && setRun({ state: 'failed', message: error.message }),
    );
  }, [file, effective, encoder]);

  const originalUrl = useObjectUrl(file);
  const result = run.state === 'done' ? run.result : null;
  const resultUrl = useObjectUrl(result?.blob ?? null);
  const format = effectiveFormat(settings.format, file?.type ?? '');

  const download = async () => {
    if (!file || !result) return;
    try {
      if (await saveBlob(result.blob, outputName(file.name, result.format))) notifications.success('Compressed image downloaded.');
    } catch (error) {
      console.error('Failed to save compressed image:', error);
      notifications.error('Unable to save the compressed image.');
    }
  };

  const percent = file && result ? savingsPercent(file.size, result.blob.size) : 0;
  // A failed run will not finish: its figures say nothing rather than "Processing...".
  const waiting = run.state === 'failed' ? '' : 'Processing...';
  return (
    <div className="image-tab">
      {chooser.input}
      <div className="image-actions">
        <IconButton icon={Upload} primary onClick={chooser.open}>
          Upload Image
        </IconButton>
        <IconButton icon={Download} disabled={!result || run.state === 'running'} onClick={download}>
          Download Image
        </IconButton>
      </div>
      {!file ? (
        <p className="image-empty">Choose a JPG, PNG, or WebP image to compress locally.</p>
      ) : (
        <>
          <div className="image-previews">
            <figure className="image-preview" aria-label="Original">
              <figcaption>
                <strong>Original</strong>
                <span>
                  {file.name} • {sizeText(file.size)}
                </span>
              </figcaption>
              {originalUrl && !unreadable && <img src={originalUrl} alt="Original" />}
            </figure>
            <figure className="image-preview" aria-label="Compressed Preview">
              <figcaption>
                <strong>Compressed Preview</strong>
                {result && (
                  <span>
                    {formatText(result.format)} • {sizeText(result.blob.size)}{' '}
                    <span className={percent >= 0 ? 'image-smaller' : 'image-larger'}>({savingsText(percent)})</span>
                  </span>
                )}
              </figcaption>
              {run.state === 'running' && (
                <p className="image-working" role="status">
                  <Loader2 size={16} className="image-spin" aria-hidden="true" />
                  Compressing image...
                </p>
              )}
              {run.state === 'failed' && (
                <p className="image-error" role="alert">
                  {run.message}
                </p>
              )}
              {run.state === 'done' && resultUrl && <img src={resultUrl} alt="Compressed Preview" />}
            </figure>
          </div>
          <Figures
            figures={[
              { label: 'Original Size', value: sizeText(file.size), hint: (file.type.split('/')[1] ?? '').toUpperCase() },
              {
                label: 'Compressed Size',
                value: result ? sizeText(result.blob.size) : '—',
                hint: result ? formatText(result.format) : waiting,
              },
              {
                label: 'Savings',
                value: result ? savingsText(percent) : '—',
                hint: result ? `${result.width} × ${result.height}` : waiting,
              },
            ]}
          />
        </>
      )}
      <CompressionSettingsPanel
        settings={settings}
        onChange={setSettings}
        formatLabel="Output Format"
        showQuality={format !== 'png'}
        qualityLabel={(quality) => ({ label: 'Quality', value: `${quality}%` })}
        source={source}
      />
    </div>
  );
}
