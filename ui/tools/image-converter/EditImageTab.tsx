import { FlipHorizontal2, FlipVertical2, FolderOpen, RotateCcw, RotateCw, Save, Undo2 } from 'lucide-react';
import { useEffect, useId, useMemo, useRef, useState, type PointerEvent } from 'react';
import { saveBlob } from '../../bridge/saveBlob';
import { loadImageFile, releaseCanvas } from '../../lib/image';
import { CopyButton, FormMessage, notifications, useFileChooser } from '../../widgets';
import { IconButton } from './IconButton';
import { editedName, EXPORT_TYPES, exportableTypes, exportCanvas, renderEdit, type ExportType } from './editorCanvas';
import { cropFromFractions, editProblem, MAX_PIXELS, outputForCrop, rotatedSize, scaledCrop, shownScale, type Rect, type Size, type SizeMode } from './editorMath';
import { Check } from './SettingsPanels';
import { useObjectUrl } from './useObjectUrl';

const MAX_FILE_BYTES = 32 * 1024 * 1024;
const EDIT_TYPES = ['image/png', 'image/jpeg', 'image/webp'];
const PREVIEW_DELAY_MS = 120;

interface Source {
  name: string;
  image: HTMLImageElement;
  file: File;
  width: number;
  height: number;
}

type Preview = { state: 'working' } | { state: 'done'; blob: Blob } | { state: 'failed'; message: string };

export function EditImageTab() {
  const id = useId();
  const [source, setSource] = useState<Source | null>(null);
  const [loadError, setLoadError] = useState<string | null>(null);
  const [crop, setCrop] = useState<Rect>({ x: 0, y: 0, width: 1, height: 1 });
  const [output, setOutput] = useState<Size>({ width: 1, height: 1 });
  const [rotation, setRotation] = useState(0);
  const [flipHorizontal, setFlipHorizontal] = useState(false);
  const [flipVertical, setFlipVertical] = useState(false);
  const [lock, setLock] = useState(true);
  const [mode, setMode] = useState<SizeMode>('percent');
  const [scale, setScale] = useState(100);
  const [types] = useState<ExportType[]>(() => exportableTypes());
  const [type, setType] = useState<ExportType>('image/png');
  const [preview, setPreview] = useState<Preview | null>(null);
  const drag = useRef<{ x: number; y: number } | null>(null);

  const reset = (width: number, height: number) => {
    setCrop({ x: 0, y: 0, width, height });
    setOutput({ width, height });
    setRotation(0);
    setFlipHorizontal(false);
    setFlipVertical(false);
    setScale(100);
    setMode('percent');
  };

  const chooser = useFileChooser({
    accept: EDIT_TYPES.join(','),
    onFiles: async ([file]) => {
      if (!EDIT_TYPES.includes(file.type) || file.size > MAX_FILE_BYTES) {
        setLoadError('Choose a PNG, JPG or WebP file under 32 MiB.');
        return;
      }
      let image: HTMLImageElement;
      try {
        image = await loadImageFile(file);
      } catch {
        setLoadError('Could not read this image. Choose a PNG, JPG or WebP file.');
        return;
      }
      if (image.naturalWidth * image.naturalHeight > MAX_PIXELS) {
        setLoadError('Source images are limited to 32 megapixels.');
        return;
      }
      setLoadError(null);
      setSource({ name: file.name, image, file, width: image.naturalWidth, height: image.naturalHeight });
      reset(image.naturalWidth, image.naturalHeight);
    },
  });
  const sourceUrl = useObjectUrl(source?.file ?? null);

  const applyCrop = (next: Rect) => {
    setCrop(next);
    if (!lock) return;
    const size = outputForCrop(next, mode, output, scale);
    setOutput(size);
    if (mode !== 'percent') setScale(shownScale(size.width, next.width));
  };

  const typeCrop = (field: keyof Rect, text: string) => applyCrop({ ...crop, [field]: Number(text) });

  const typeOutput = (side: 'width' | 'height', text: string) => {
    const value = Number(text);
    setMode(side);
    let size: Size = { ...output, [side]: value };
    if (lock) {
      size =
        side === 'width'
          ? { width: value, height: Math.max(1, Math.round((value * crop.height) / crop.width)) }
          : { width: Math.max(1, Math.round((value * crop.width) / crop.height)), height: value };
    }
    setOutput(size);
    setScale(shownScale(size.width, crop.width));
  };

  const typeScale = (text: string) => {
    const value = Number(text);
    setMode('percent');
    setScale(value);
    setOutput(scaledCrop(crop, value));
  };

  const pointerFraction = (event: PointerEvent<HTMLElement>) => {
    const box = event.currentTarget.getBoundingClientRect();
    return { x: (event.clientX - box.left) / box.width, y: (event.clientY - box.top) / box.height };
  };
  const dragTo = (event: PointerEvent<HTMLElement>) => {
    if (!source || !drag.current) return;
    applyCrop(cropFromFractions(drag.current, pointerFraction(event), source));
  };

  const problem = source ? editProblem(crop, output, rotation, source) : null;
  const edit = useMemo(
    () => ({ crop, output, rotation, flipHorizontal, flipVertical }),
    [crop, output, rotation, flipHorizontal, flipVertical],
  );

  useEffect(() => {
    if (!source || problem) {
      setPreview(null);
      return;
    }
    let live = true;
    setPreview({ state: 'working' });
    const timer = setTimeout(async () => {
      let next: Preview;
      try {
        const canvas = renderEdit(source.image, edit, type);
        try {
          next = { state: 'done', blob: await exportCanvas(canvas, type) };
        } finally {
          releaseCanvas(canvas);
        }
      } catch (error) {
        next = { state: 'failed', message: error instanceof Error ? error.message : String(error) };
      }
      // A superseded preview is dropped.
      if (live) setPreview(next);
    }, PREVIEW_DELAY_MS);
    return () => {
      live = false;
      clearTimeout(timer);
    };
  }, [source, edit, type, problem]);

  const previewUrl = useObjectUrl(preview?.state === 'done' ? preview.blob : null);
  const result = rotatedSize(output, rotation);

  const save = async () => {
    if (!source || preview?.state !== 'done') return;
    try {
      await saveBlob(preview.blob, editedName(source.name, type));
    } catch (error) {
      console.error('Failed to save the edited image:', error);
      notifications.error('Could not save the image. Try again.');
    }
  };

  const number = (label: string, name: string, value: number, onChange: (text: string) => void) => (
    <div className="tool-form-field image-number">
      <label htmlFor={`${id}-${name}`}>{label}</label>
      <input id={`${id}-${name}`} aria-label={name} className="tool-form-input" type="number" value={Number.isNaN(value) ? '' : value} onChange={(event) => onChange(event.target.value)} />
    </div>
  );

  return (
    <div className="image-tab">
      {chooser.input}
      <div className="image-actions">
        <IconButton icon={FolderOpen} primary onClick={chooser.open}>
          Open image
        </IconButton>
      </div>
      {loadError && <FormMessage tone="error">{loadError}</FormMessage>}
      {!source ? (
        <p className="image-empty">Resize, crop, rotate and flip an image locally. Use numeric crop controls or drag over the original preview.</p>
      ) : (
        <>
          <div className="image-previews">
            <figure className="image-preview" aria-label="Original · drag to crop">
              <figcaption>
                <strong>Original · drag to crop</strong>
                <span>
                  {source.width} × {source.height}
                </span>
              </figcaption>
              <div
                className="image-crop-area"
                onPointerDown={(event) => {
                  event.currentTarget.setPointerCapture(event.pointerId);
                  drag.current = pointerFraction(event);
                  dragTo(event);
                }}
                onPointerMove={dragTo}
                onPointerUp={(event) => {
                  dragTo(event);
                  drag.current = null;
                }}
              >
                {sourceUrl && <img src={sourceUrl} alt="Original" draggable={false} />}
                <div
                  className="image-crop-box"
                  style={{
                    left: `${(crop.x / source.width) * 100}%`,
                    top: `${(crop.y / source.height) * 100}%`,
                    width: `${(crop.width / source.width) * 100}%`,
                    height: `${(crop.height / source.height) * 100}%`,
                  }}
                />
              </div>
            </figure>
            <figure className="image-preview" aria-label="Output">
              <figcaption>
                <strong>
                  Output · {result.width} × {result.height}
                </strong>
              </figcaption>
              {preview?.state === 'working' && <p className="image-working">Updating preview…</p>}
              {preview?.state === 'failed' && <p className="image-error" role="alert">{preview.message}</p>}
              {preview?.state === 'done' && previewUrl && <img src={previewUrl} alt="Edited image" />}
            </figure>
          </div>
          {problem && <FormMessage tone="error">{problem}</FormMessage>}
          <fieldset className="image-fieldset">
            <legend>Crop in original pixels</legend>
            <div className="image-row">
              {number('x', 'Crop x', crop.x, (text) => typeCrop('x', text))}
              {number('y', 'Crop y', crop.y, (text) => typeCrop('y', text))}
              {number('width', 'Crop width', crop.width, (text) => typeCrop('width', text))}
              {number('height', 'Crop height', crop.height, (text) => typeCrop('height', text))}
            </div>
          </fieldset>
          <fieldset className="image-fieldset">
            <legend>Resize before rotation</legend>
            <div className="image-row">
              {number('width', 'Output width', output.width, (text) => typeOutput('width', text))}
              {number('height', 'Output height', output.height, (text) => typeOutput('height', text))}
              {number('Scale crop %', 'Resize percent', scale, typeScale)}
            </div>
            <Check label="Lock crop aspect ratio" checked={lock} onChange={setLock} />
          </fieldset>
          <div className="image-actions">
            <IconButton icon={RotateCcw} onClick={() => setRotation((rotation + 270) % 360)}>
              Rotate left
            </IconButton>
            <IconButton icon={RotateCw} onClick={() => setRotation((rotation + 90) % 360)}>
              Rotate right
            </IconButton>
            <IconButton icon={FlipHorizontal2} aria-pressed={flipHorizontal} onClick={() => setFlipHorizontal(!flipHorizontal)}>
              Flip horizontal
            </IconButton>
            <IconButton icon={FlipVertical2} aria-pressed={flipVertical} onClick={() => setFlipVertical(!flipVertical)}>
              Flip vertical
            </IconButton>
            <IconButton icon={Undo2} onClick={() => reset(source.width, source.height)}>
              Reset edits
            </IconButton>
          </div>
          <p className="image-note">Order: crop, resize, flip in source axes, then rotate. JPEG fills transparency with white.</p>
          <div className="image-actions">
            <select aria-label="Edited image format" className="tool-form-input image-type" value={type} onChange={(event) => setType(event.target.value as ExportType)}>
              {EXPORT_TYPES.filter((entry) => types.includes(entry.type)).map((entry) => (
                <option key={entry.type} value={entry.type}>
                  {entry.label}
                </option>
              ))}
            </select>
            <IconButton icon={Save} primary disabled={preview?.state !== 'done'} onClick={save}>
              Save edited image
            </IconButton>
            <CopyButton value={`${result.width} × ${result.height}`} label="Copy dimensions" />
          </div>
        </>
      )}
    </div>
  );
}
