import { ImageIcon, ScanLine } from 'lucide-react';
import { useEffect, useRef, useState, type ReactNode } from 'react';
import { formatByteSize } from '../../lib/byteSize';
import { ClearButton, CopyButton, EditorPane, EmptyState, NoticeBanner, ToolFaq, ToolWorkspace, ToolbarTextButton, notifications, useFileChooser, useFileDrop } from '../../widgets';
import { isWebLink } from './classifyPayload';
import { READER_FAQ } from './faq';
import { useQrRead, type ReadResult } from './useQrRead';
import './qrReader.css';
import '../../widgets/formControls/formControls';

const NOT_FOUND = 'No QR code found in this image. Crop the image close to the code and try again.';
const DROP_AN_IMAGE = 'Drop an image file, such as a PNG or JPEG.';

const firstImage = (files: readonly File[]) => files.find((file) => file.type.startsWith('image/'));

/** The chosen image, or nothing where the engine cannot show it (a broken image tells the reader nothing). */
function Preview({ url }: { url: string }) {
  const [broken, setBroken] = useState(false);
  return broken ? null : <img src={url} alt="Preview of the selected image" onError={() => setBroken(true)} />;
}

function Outline({ result }: { result: ReadResult }) {
  if (!result.code) return null;
  const { topLeft, topRight, bottomRight, bottomLeft } = result.code.location;
  const corners = [topLeft, topRight, bottomRight, bottomLeft];
  const radius = Math.max(result.width, result.height) / 120;
  return (
    <svg className="qr-reader-outline" viewBox={`0 0 ${result.width} ${result.height}`} preserveAspectRatio="none" aria-hidden="true">
      <polygon points={corners.map(({ x, y }) => `${x},${y}`).join(' ')} fill="rgba(37, 99, 235, 0.15)" stroke="#2563eb" strokeWidth={radius / 2} />
      {corners.map(({ x, y }, i) => (
        <circle key={i} cx={x} cy={y} r={radius} fill="#2563eb" />
      ))}
    </svg>
  );
}

export function QrReader() {
  const { image, result, busy, error, read, clear } = useQrRead();
  const pane = useRef<HTMLDivElement>(null);
  const chooser = useFileChooser({ accept: 'image/*', onFiles: ([file]) => file && read(file) });
  const drop = useFileDrop((files) => {
    const file = firstImage(files);
    if (file) read(file);
    else notifications.error(DROP_AN_IMAGE);
  });

  useEffect(() => {
    const onPaste = (event: ClipboardEvent) => {
      const shown = pane.current;
      // Only while this tool's pane is on screen: a hidden tab has no layout box.
      if (!shown || !shown.isConnected || shown.getClientRects().length === 0) return;
      const file = Array.from(event.clipboardData?.files ?? []).find((entry) => entry.type.startsWith('image/'));
      if (!file) return;
      event.preventDefault();
      read(file);
    };
    document.addEventListener('paste', onPaste);
    return () => document.removeEventListener('paste', onPaste);
  }, [read]);

  const payload = result?.payload ?? null;
  const notice = error || (result && !result.code ? NOT_FOUND : '');
  let status: ReactNode = 'Ready';
  if (busy) status = 'Reading image';
  else if (error) status = <span className="qr-reader-error">Unreadable image</span>;
  else if (result) status = `${payload ? `QR code found · ${payload.label}` : 'No QR code'} · ${result.width} × ${result.height} px`;

  return (
    <ToolWorkspace
      id="qr-reader"
      toolbar={
        <>
          {chooser.input}
          <ToolbarTextButton icon={ImageIcon} onClick={chooser.open}>
            Open image
          </ToolbarTextButton>
          <ClearButton shown={image !== null} onClear={clear} />
        </>
      }
      notice={notice && <NoticeBanner tone="error">{notice}</NoticeBanner>}
      first={
        <EditorPane title="Image">
          <div ref={pane} className={`qr-reader-pane${drop.dragging ? ' is-dragging' : ''}`} {...drop.dropHandlers}>
            {!image ? (
              <EmptyState icon={ImageIcon} title="Drop an image with a QR code" hint="You can also paste a screenshot or click Open image." />
            ) : (
              <>
                <div className="qr-reader-file">
                  <ImageIcon size={16} aria-hidden="true" />
                  <span>{image.name}</span>
                  <span>{formatByteSize(image.size)}</span>
                </div>
                <div className="qr-reader-figure">
                  <Preview key={image.url} url={image.url} />
                  {result && <Outline result={result} />}
                </div>
                <p className="qr-reader-note">The image is decoded on this device. It is not uploaded.</p>
              </>
            )}
          </div>
        </EditorPane>
      }
      second={
        <EditorPane title="Decoded text" actions={result?.code && <CopyButton value={result.code.text} label="Copy text" />}>
          {result?.code && payload ? (
            <>
              <dl className="qr-reader-rows">
                <div className="qr-reader-row">
                  <dt>Type</dt>
                  <dd>{payload.label}</dd>
                  <span>
                    {payload.link && (payload.kind === 'email' || isWebLink(payload.link)) && (
                      <a className="form-button" href={payload.link} target="_blank" rel="noopener noreferrer">
                        {payload.kind === 'email' ? 'Write email' : 'Open link'}
                      </a>
                    )}
                  </span>
                </div>
                {payload.fields.map(([label, value]) => (
                  <div key={label} className="qr-reader-row">
                    <dt>{label}</dt>
                    <dd>{value}</dd>
                    <CopyButton value={value} iconOnly accessibleName={`Copy ${label.toLowerCase()}`} />
                  </div>
                ))}
              </dl>
              <textarea className="qr-reader-text" readOnly aria-label="Decoded text" value={result.code.text} />
            </>
          ) : (
            <EmptyState
              icon={ScanLine}
              title={busy ? 'Reading the image' : 'Decoded text appears here'}
              hint={result && !result.code ? 'No QR code found in this image.' : 'Add an image that contains a QR code.'}
            />
          )}
        </EditorPane>
      }
      status={status}
      help={<ToolFaq items={READER_FAQ} />}
    />
  );
}
