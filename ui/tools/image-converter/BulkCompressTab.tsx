import { Download, Upload } from 'lucide-react';
import { useEffect, useRef, useState } from 'react';
import { saveBlob } from '../../bridge/saveBlob';
import { usePixelEncoder, type ImageFormat } from '../../lib/image';
import { zipFiles } from '../../lib/zip';
import { notifications, useFileChooser } from '../../widgets';
import { IconButton } from './IconButton';
import { compressFile } from './compressFile';
import { formatText, savingsPercent, savingsText, sizeText } from './display';
import { Figures } from './Figures';
import { ACCEPT, effectiveFormat, isAcceptedType, outputName } from './formats';
import { DEFAULT_SETTINGS, type CompressionSettings } from './settings';
import { CompressionSettingsPanel } from './SettingsPanels';
import { useEffectiveSettings } from './useEffectiveSettings';

type Status = 'pending' | 'processing' | 'done' | 'error';

interface BatchItem {
  id: string;
  file: File;
  status: Status;
  blob?: Blob;
  compressedSize?: number;
  savings?: number;
  format?: ImageFormat;
  error?: string;
}

const STATUS_TEXT: Record<Status, string> = { pending: 'Queued', processing: 'Processing', done: 'Ready', error: 'Failed' };

function itemFor(file: File): BatchItem {
  return { id: `${file.name}-${file.size}-${file.lastModified}`, file, status: 'pending' };
}

export function BulkCompressTab() {
  const [files, setFiles] = useState<File[]>([]);
  const [items, setItems] = useState<BatchItem[]>([]);
  const [settings, setSettings] = useState<CompressionSettings>(DEFAULT_SETTINGS);
  const [running, setRunning] = useState(false);
  const effective = useEffectiveSettings(settings);
  const encoder = usePixelEncoder();
  const batch = useRef(0);

  const chooser = useFileChooser({
    accept: ACCEPT,
    multiple: true,
    onFiles: (chosen) => {
      const kept = chosen.filter((file) => isAcceptedType(file.type));
      if (kept.length === 0) {
        notifications.error('Please choose JPG, PNG, or WebP images.');
        return;
      }
      if (kept.length < chosen.length) notifications.error('Unsupported files were skipped. Use JPG, PNG, or WebP images.');
      setFiles(kept);
    },
  });

  // Any change restarts the whole batch; files then run one at a time, in list order.
  useEffect(() => {
    const batchId = ++batch.current;
    const current = () => batchId === batch.current;
    setItems(files.map(itemFor));
    if (files.length === 0) {
      setRunning(false);
      return;
    }
    setRunning(true);
    const update = (index: number, change: Partial<BatchItem>) => {
      if (current()) setItems((list) => list.map((item, at) => (at === index ? { ...item, ...change } : item)));
    };
    void (async () => {
      for (let index = 0; index < files.length && current(); index++) {
        const file = files[index];
        update(index, { status: 'processing' });
        try {
          const result = await compressFile(file, effective, encoder);
          update(index, {
            status: 'done',
            blob: result.blob,
            compressedSize: result.blob.size,
            savings: savingsPercent(file.size, result.blob.size),
            format: result.format,
          });
        } catch (error) {
          update(index, { status: 'error', error: error instanceof Error && error.message ? error.message : 'Unable to process this image.' });
        }
      }
      if (current()) setRunning(false);
    })();
  }, [files, effective, encoder]);

  const done = items.filter((item) => item.status === 'done');
  const processed = items.filter((item) => item.status === 'done' || item.status === 'error').length;
  const originalTotal = done.reduce((sum, item) => sum + item.file.size, 0);
  const compressedTotal = done.reduce((sum, item) => sum + (item.compressedSize ?? 0), 0);
  const anyQuality = files.length === 0 || files.some((file) => effectiveFormat(settings.format, file.type) !== 'png');

  const saveZip = async () => {
    try {
      const entries = await Promise.all(
        done.map(async (item) => ({ name: outputName(item.file.name, item.format!), bytes: new Uint8Array(await item.blob!.arrayBuffer()) })),
      );
      const archive = zipFiles(entries);
      if (await saveBlob(new Blob([archive as Uint8Array<ArrayBuffer>], { type: 'application/zip' }), 'compressed-images.zip')) {
        notifications.success('ZIP download is ready.');
      }
    } catch (error) {
      console.error('Failed to save ZIP file:', error);
      notifications.error('Unable to save the ZIP file.');
    }
  };

  return (
    <div className="image-tab">
      {chooser.input}
      <div className="image-actions">
        <IconButton icon={Upload} primary onClick={chooser.open}>
          Upload Images
        </IconButton>
        <IconButton icon={Download} disabled={running || done.length === 0} onClick={saveZip}>
          Download ZIP
        </IconButton>
      </div>
      {files.length === 0 ? (
        <p className="image-empty">Batch compress JPG, PNG, and WebP images into one ZIP download.</p>
      ) : (
        <>
          <Figures
            figures={[
              { label: 'Files', value: String(files.length), hint: `${processed} processed` },
              { label: 'Original Size', value: sizeText(originalTotal), hint: 'Completed results only' },
              {
                label: 'Compressed Size',
                value: sizeText(compressedTotal),
                hint: done.length > 0 ? `${savingsPercent(originalTotal, compressedTotal)}% smaller overall` : '',
              },
            ]}
          />
          <section className="image-results" aria-label="Compression Results">
            <h4>Compression Results</h4>
            {running && (
              <p className="image-working" role="status">
                Processing {done.length} of {items.length}
              </p>
            )}
            <ul>
              {items.map((item, index) => (
                // The same file chosen twice has the same id; its place tells them apart.
                <li key={`${item.id}-${index}`} className="image-result">
                  <span className="image-result-name">{item.file.name}</span>
                  <span className="image-result-size">
                    {item.status === 'done' ? `${sizeText(item.file.size)} -> ${sizeText(item.compressedSize ?? 0)}` : sizeText(item.file.size)}
                  </span>
                  {item.status === 'error' && <span className="image-error">{item.error}</span>}
                  <span className="image-badges">
                    {item.format && <span className="image-badge">{formatText(item.format)}</span>}
                    {item.savings !== undefined && (
                      <span className={`image-badge ${item.savings < 0 ? 'image-larger-badge' : ''}`}>{savingsText(item.savings)}</span>
                    )}
                    <span className="image-badge" data-status={item.status}>
                      {STATUS_TEXT[item.status]}
                    </span>
                  </span>
                </li>
              ))}
            </ul>
          </section>
        </>
      )}
      <CompressionSettingsPanel
        settings={settings}
        onChange={setSettings}
        formatLabel="Bulk Output"
        showQuality={anyQuality}
        qualityLabel={(quality) => ({ label: `Quality: ${quality}%` })}
      />
    </div>
  );
}
