import { useEffect, useId, useRef, useState } from 'react';
import { ClearButton, useDebouncedValue, useFileChooser, useFileDrop } from '../../widgets';
import { loadImagePixels, simulateImage } from './simulateImage';
import { useLoadedCore } from './useLoadedCore';
import '../../widgets/formControls/formControls';

const TYPES = ['protan', 'deutan', 'tritan', 'achroma'] as const;

function typeName(type: string, severity: number): string {
  const full = severity >= 100;
  const names: Record<string, [string, string]> = {
    protan: ['Protanopia', 'Protanomaly'],
    deutan: ['Deuteranopia', 'Deuteranomaly'],
    tritan: ['Tritanopia', 'Tritanomaly'],
    achroma: ['Achromatopsia', 'Achromatomaly'],
  };
  return names[type][full ? 0 : 1];
}

function Picture({ image, caption }: { image: ImageData; caption: string }) {
  const canvas = useRef<HTMLCanvasElement>(null);
  useEffect(() => {
    const target = canvas.current;
    if (!target) return;
    target.width = image.width;
    target.height = image.height;
    target.getContext('2d')?.putImageData(image, 0, 0);
  }, [image]);
  return (
    <figure className="color-palette-figure">
      <canvas ref={canvas} role="img" aria-label={caption} />
      <figcaption>{caption}</figcaption>
    </figure>
  );
}

export function ImageSimulation({ severity }: { severity: number }) {
  const ids = useId();
  const core = useLoadedCore();
  const [type, setType] = useState('deutan');
  const [image, setImage] = useState<ImageData | null>(null);
  const [result, setResult] = useState<ImageData | null>(null);
  const [error, setError] = useState('');
  const [working, setWorking] = useState(false);
  const loading = useRef(0);
  const settledSeverity = useDebouncedValue(severity);

  const open = (file: File | undefined) => {
    if (!file) return;
    const request = ++loading.current;
    void loadImagePixels(file).then((loaded) => {
      if (request !== loading.current) return;
      setResult(null);
      if (loaded.ok) {
        setError('');
        setImage(loaded.image);
      } else {
        setError(loaded.message);
        setImage(null);
      }
    });
  };
  const chooser = useFileChooser({ accept: 'image/*', onFiles: ([file]) => open(file) });
  const drop = useFileDrop((files) => open(files[0]));

  useEffect(() => {
    if (!image || !core) return;
    let cancelled = false;
    setWorking(true);
    void simulateImage(core, image, type, settledSeverity, () => cancelled).then((simulated) => {
      if (cancelled) return;
      setWorking(false);
      if (simulated) setResult(simulated);
      else setError('This system cannot draw the image.');
    });
    return () => {
      cancelled = true;
    };
  }, [image, type, settledSeverity, core]);

  return (
    <div className={`color-palette-drop${drop.dragging ? ' is-dragging' : ''}`} {...drop.dropHandlers}>
      <div className="color-palette-actions">
        {chooser.input}
        <button type="button" className="form-button" onClick={chooser.open}>
          Open image
        </button>
        <label htmlFor={`${ids}-type`}>Simulate</label>
        <select id={`${ids}-type`} className="tool-form-input color-palette-narrow" value={type} onChange={(event) => setType(event.target.value)}>
          {TYPES.map((id) => (
            <option key={id} value={id}>
              {typeName(id, severity)}
            </option>
          ))}
        </select>
        <ClearButton shown={image !== null} onClear={() => (loading.current++, setImage(null), setResult(null), setError(''))} />
        {working && <span>Simulating…</span>}
      </div>
      {error && (
        <p className="color-palette-error" role="alert">
          {error}
        </p>
      )}
      {image ? (
        <div className="color-palette-figures">
          <Picture image={image} caption="Normal vision" />
          {result && <Picture image={result} caption={settledSeverity === 0 ? 'No simulation' : typeName(type, settledSeverity)} />}
        </div>
      ) : (
        <p className="color-palette-note">
          Drop a screenshot, chart, or design here to see it with a color vision deficiency. The image stays on this device. Use an image up to 20 MB and 40 megapixels.
        </p>
      )}
    </div>
  );
}
