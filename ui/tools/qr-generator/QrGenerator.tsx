import { QrCode } from 'lucide-react';
import { useEffect, useId, useMemo, useRef, useState } from 'react';
import { saveBlob } from '../../bridge/saveBlob';
import { countedWord } from '../../lib/countedWord';
import { useCoreAction } from '../../lib/core/useCoreAction';
import { useCoreTask } from '../../lib/core/useCoreTask';
import { ChoiceTabs, CodeTextarea, EditorPane, EmptyState, NoticeBanner, ToolFaq, ToolWorkspace, notifications, useDebouncedValue, useFileChooser } from '../../widgets';
import { PayloadForm, type Fields } from './PayloadForm';
import { CONTENT_TYPES, type ContentType } from './contentTypes';
import { QR_FAQ } from './faq';
import { drawCode } from './qrDraw';
import { encodeQr, levelsToTry, tooLongNotice, utf8Length, type LevelChoice } from './qrEncode';
import { PAYLOAD_TASK, qrGeneratorCore } from './qrGeneratorCore';
import './qrGenerator.css';
import '../../widgets/formControls/formControls';

const LEVELS = [
  ['L', 'L · 7%'],
  ['M', 'M · 15%'],
  ['Q', 'Q · 25%'],
  ['H', 'H · 30%'],
] as const;

const canCopyImage = () => typeof ClipboardItem !== 'undefined' && typeof navigator.clipboard?.write === 'function';

interface Logo {
  name: string;
  url: string;
  image: HTMLImageElement;
}

function canvasBlob(canvas: HTMLCanvasElement): Promise<Blob | null> {
  return new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
}

async function save(blob: Blob | null, name: string) {
  if (!blob) {
    notifications.error('Unable to create the QR code image.');
    return;
  }
  try {
    if (await saveBlob(blob, name)) notifications.success('QR code saved.');
  } catch (error) {
    console.error('Failed to save QR code:', error);
    notifications.error('Unable to save the QR code.');
  }
}

export function QrGenerator() {
  const ids = useId();
  const [type, setType] = useState<ContentType>('text');
  const [text, setText] = useState('');
  const [forms, setForms] = useState<Record<string, Fields>>({});
  const [level, setLevel] = useState<LevelChoice>('auto');
  const [size, setSize] = useState(512);
  const [logo, setLogo] = useState<Logo | null>(null);
  const [logoError, setLogoError] = useState('');
  const [copied, setCopied] = useState(false);
  const canvas = useRef<HTMLCanvasElement>(null);
  const info = CONTENT_TYPES.find((entry) => entry.value === type)!;
  const fields = useMemo(() => forms[type] ?? {}, [forms, type]);

  const payloadInput = useMemo(() => ({ type, fields: type === 'text' ? { text } : fields }), [type, text, fields]);
  const payloadResult = useCoreTask(payloadInput, PAYLOAD_TASK).value;
  const payload = payloadResult?.ok ? payloadResult.payload : '';
  const payloadError = payloadResult && !payloadResult.ok ? payloadResult.message : '';
  const debounced = useDebouncedValue(payload);
  // Nothing while the form no longer makes a payload, even before the debounce catches up.
  const code = useMemo(() => (debounced && payload ? encodeQr(debounced, level, logo !== null) : null), [debounced, payload, level, logo]);
  const tooLong = debounced !== '' && code === null;
  const bytes = utf8Length(debounced);

  useEffect(() => {
    if (code && canvas.current) drawCode(canvas.current, code, size, logo?.image ?? null);
  }, [code, size, logo]);

  const chooser = useFileChooser({
    accept: 'image/*',
    onFiles: ([file]) => {
      if (!file) return;
      if (!file.type.startsWith('image/')) {
        setLogoError('Choose an image file for the logo, such as a PNG or SVG.');
        return;
      }
      const reader = new FileReader();
      reader.onerror = () => setLogoError('Could not read the logo file.');
      reader.onload = () => {
        const url = String(reader.result);
        const image = new Image();
        image.onload = () => {
          setLogoError('');
          setLogo({ name: file.name, url, image });
        };
        image.onerror = () => {
          setLogo(null);
          setLogoError('This image cannot be used as a logo. Choose a PNG, JPEG or SVG file.');
        };
        image.src = url;
      };
      reader.readAsDataURL(file);
    },
  });

  const writeSvg = useCoreAction((core, drawn: { code: NonNullable<typeof code>; size: number; logoUrl: string }) =>
    qrGeneratorCore(core).svg(drawn.code.modules, drawn.code.n, drawn.size, drawn.logoUrl),
  { failureLog: 'Failed to write the QR code SVG:' });
  const savePng = async () => save(canvas.current ? await canvasBlob(canvas.current) : null, `qr-code-${Date.now()}.png`);
  const saveSvg = async () => {
    if (!code) return;
    const written = await writeSvg.run({ code, size, logoUrl: logo?.url ?? '' });
    const svg = written.ok ? written.value : null;
    await save(svg === null ? null : new Blob([svg], { type: 'image/svg+xml' }), `qr-code-${Date.now()}.svg`);
  };
  const copyImage = async () => {
    try {
      const blob = canvas.current ? await canvasBlob(canvas.current) : null;
      if (!blob) throw new Error('no image');
      await navigator.clipboard.write([new ClipboardItem({ 'image/png': blob })]);
      setCopied(true);
      setTimeout(() => setCopied(false), 1500);
    } catch (error) {
      console.error('Failed to copy the QR code image:', error);
      notifications.error('Could not copy the image. Save it as a PNG instead.');
    }
  };

  const autoLevel = code && level === 'auto' ? code.level : levelsToTry('auto', logo !== null)[0];
  let notice: { tone: 'error' | 'neutral'; text: string } | null = null;
  if (payloadError) notice = { tone: 'error', text: payloadError };
  else if (tooLong) notice = { tone: 'error', text: tooLongNotice(level) };
  else if (logoError) notice = { tone: 'error', text: logoError };
  else if (logo && code && (code.level === 'L' || code.level === 'M'))
    notice = { tone: 'neutral', text: 'The logo hides part of the code. Use level Q or H so phones can still scan it.' };

  const status = code ? (
    <span>{`Version ${code.version} · ${code.n} × ${code.n} modules · Level ${code.level} · ${countedWord(bytes, 'byte')}`}</span>
  ) : tooLong ? (
    <span className="qr-generator-too-long">{`Too long · ${bytes.toLocaleString()} bytes`}</span>
  ) : (
    'Ready'
  );

  return (
    <ToolWorkspace
      id="qr-generator"
      toolbar={
        <>
          <ChoiceTabs label="Content type" choices={CONTENT_TYPES} value={type} onChange={setType} />
          <label htmlFor={`${ids}-level`}>Error correction</label>
          <select id={`${ids}-level`} aria-label="Error correction" className="tool-form-input qr-generator-level" value={level} onChange={(event) => setLevel(event.target.value as LevelChoice)}>
            <option value="auto">{`Auto (${autoLevel})`}</option>
            {LEVELS.map(([value, label]) => (
              <option key={value} value={value}>
                {label}
              </option>
            ))}
          </select>
        </>
      }
      notice={notice && <NoticeBanner tone={notice.tone}>{notice.text}</NoticeBanner>}
      first={
        <EditorPane title={info.title}>
          {type === 'text' ? (
            <CodeTextarea value={text} onChange={setText} placeholder="https://example.com" aria-label="Text or URL" />
          ) : (
            <PayloadForm type={type} fields={fields} onFields={(next) => setForms((all) => ({ ...all, [type]: next }))} payload={payload} hint={info.hint} />
          )}
        </EditorPane>
      }
      second={
        <EditorPane
          title="QR code"
          actions={
            code && (
              <>
                {canCopyImage() && (
                  <button type="button" className="form-button" onClick={copyImage}>
                    {copied ? 'Copied' : 'Copy image'}
                  </button>
                )}
                <button type="button" className="form-button" onClick={savePng}>
                  Save PNG
                </button>
                <button type="button" className="form-button" onClick={saveSvg}>
                  Save SVG
                </button>
              </>
            )
          }
        >
          <div className="qr-generator-options">
            <div className="tool-form-field">
              <label htmlFor={`${ids}-size`}>PNG size</label>
              <input id={`${ids}-size`} type="range" min={128} max={1024} step={64} value={size} onChange={(event) => setSize(Number(event.target.value))} />
              <span>{`${size} × ${size} px`}</span>
            </div>
            <div className="qr-generator-logo">
              <span>Logo</span>
              {chooser.input}
              {logo ? (
                <>
                  <span className="qr-generator-logo-name">{logo.name}</span>
                  <button type="button" className="form-button" onClick={() => setLogo(null)}>
                    Remove logo
                  </button>
                </>
              ) : (
                <button type="button" className="form-button" onClick={chooser.open}>
                  Add logo
                </button>
              )}
            </div>
          </div>
          {code ? (
            <canvas ref={canvas} className="qr-generator-preview" role="img" aria-label="QR code preview" />
          ) : (
            <EmptyState icon={QrCode} title="The QR code appears here" hint={info.hint} />
          )}
        </EditorPane>
      }
      status={status}
      help={<ToolFaq items={QR_FAQ} />}
    />
  );
}
