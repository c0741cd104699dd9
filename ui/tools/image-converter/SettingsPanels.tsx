import { useId } from 'react';
import { OptionSwitch } from '../../widgets';
import { FORMAT_CHOICES, type FormatChoice } from './formats';
import {
  RESIZE_METHODS,
  RESIZE_PRESETS,
  resizeTarget,
  typedSize,
  type CompressionSettings,
  type PaletteSettings,
  type ResizeMethod,
  type ResizeSettings,
} from './settings';

export const PNG_NOTE = 'PNG is lossless. OxiPNG finds the smallest PNG encoding for the same pixels.';

interface SettingsProps {
  settings: CompressionSettings;
  onChange: (settings: CompressionSettings) => void;
  /** "Output Format" for one image, "Bulk Output" for the batch. */
  formatLabel: string;
  /** Whether the quality applies (some effective format is not PNG). */
  showQuality: boolean;
  /** The quality label: the value stands apart for one image, in the label for the batch. */
  qualityLabel: (quality: number) => { label: string; value?: string };
  /** The source size, known only for one image: shows the width and height fields. */
  source?: { width: number; height: number } | null;
}

export function CompressionSettingsPanel({ settings, onChange, formatLabel, showQuality, qualityLabel, source }: SettingsProps) {
  const id = useId();
  const quality = qualityLabel(settings.quality);
  return (
    <section className="image-settings" aria-label="Compression Settings">
      <h4>Compression Settings</h4>
      <div className="tool-form-field">
        <label htmlFor={`${id}-format`}>{formatLabel}</label>
        <select
          id={`${id}-format`}
          className="tool-form-input"
          value={settings.format}
          onChange={(event) => onChange({ ...settings, format: event.target.value as FormatChoice })}
        >
          {FORMAT_CHOICES.map((choice) => (
            <option key={choice.value} value={choice.value}>
              {choice.label}
            </option>
          ))}
        </select>
      </div>
      {showQuality ? (
        <div className="tool-form-field">
          <div className="image-slider-label">
            <label htmlFor={`${id}-quality`}>{quality.label}</label>
            {quality.value && <span>{quality.value}</span>}
          </div>
          <input
            id={`${id}-quality`}
            type="range"
            min={1}
            max={100}
            value={settings.quality}
            onChange={(event) => onChange({ ...settings, quality: Number(event.target.value) })}
          />
        </div>
      ) : (
        <p className="image-note">{PNG_NOTE}</p>
      )}
      <ResizePanel resize={settings.resize} onChange={(resize) => onChange({ ...settings, resize })} source={source} />
      <PalettePanel palette={settings.palette} onChange={(palette) => onChange({ ...settings, palette })} />
    </section>
  );
}

function ResizePanel({
  resize,
  onChange,
  source,
}: {
  resize: ResizeSettings;
  onChange: (resize: ResizeSettings) => void;
  source?: { width: number; height: number } | null;
}) {
  const id = useId();
  const custom = resize.width !== null && resize.height !== null;
  const shown = source ? resizeTarget(resize, source.width, source.height) : null;
  const type = (side: 'width' | 'height', text: string) => {
    if (!source || !shown) return;
    const size = typedSize(side, text, source, shown, resize.keepAspect);
    if (size) onChange({ ...resize, ...size });
  };
  const setKeepAspect = (keepAspect: boolean) => {
    if (keepAspect && custom && source && resize.width !== null) {
      onChange({ ...resize, keepAspect, ...typedSize('width', String(resize.width), source, shown!, true) });
    } else onChange({ ...resize, keepAspect });
  };
  return (
    <div className="image-panel">
      <OptionSwitch label="Resize" checked={resize.enabled} onCheckedChange={(enabled) => onChange({ ...resize, enabled })} />
      {resize.enabled && (
        <div className="image-panel-body">
          <div className="image-row">
            <div className="tool-form-field">
              <label htmlFor={`${id}-method`}>Method</label>
              <select
                id={`${id}-method`}
                aria-label="Resize method"
                className="tool-form-input"
                value={resize.method}
                onChange={(event) => onChange({ ...resize, method: event.target.value as ResizeMethod })}
              >
                {RESIZE_METHODS.map((method) => (
                  <option key={method.value} value={method.value}>
                    {method.label}
                  </option>
                ))}
              </select>
            </div>
            <div className="tool-form-field">
              <label htmlFor={`${id}-preset`}>Preset</label>
              <select
                id={`${id}-preset`}
                aria-label="Resize preset"
                className="tool-form-input"
                value={custom ? 'custom' : String(resize.percent)}
                onChange={(event) => {
                  if (event.target.value !== 'custom') onChange({ ...resize, percent: Number(event.target.value), width: null, height: null });
                }}
              >
                {RESIZE_PRESETS.map((percent) => (
                  <option key={percent} value={String(percent)}>
                    {percent}%
                  </option>
                ))}
                {custom && <option value="custom">Custom size</option>}
              </select>
            </div>
          </div>
          {shown && (
            <div className="image-row">
              <div className="tool-form-field">
                <label htmlFor={`${id}-width`}>Width</label>
                <input id={`${id}-width`} className="tool-form-input" type="number" min={1} max={16384} value={shown.width} onChange={(event) => type('width', event.target.value)} />
              </div>
              <div className="tool-form-field">
                <label htmlFor={`${id}-height`}>Height</label>
                <input id={`${id}-height`} className="tool-form-input" type="number" min={1} max={16384} value={shown.height} onChange={(event) => type('height', event.target.value)} />
              </div>
            </div>
          )}
          <div className="image-checks">
            {source !== undefined && <Check label="Maintain aspect ratio" checked={resize.keepAspect} onChange={setKeepAspect} />}
            <Check label="Premultiply alpha channel" checked={resize.premultiply} onChange={(premultiply) => onChange({ ...resize, premultiply })} />
            <Check label="Linear RGB" checked={resize.linearRGB} onChange={(linearRGB) => onChange({ ...resize, linearRGB })} />
          </div>
        </div>
      )}
    </div>
  );
}

function PalettePanel({ palette, onChange }: { palette: PaletteSettings; onChange: (palette: PaletteSettings) => void }) {
  const id = useId();
  return (
    <div className="image-panel">
      <OptionSwitch label="Reduce palette" checked={palette.enabled} onCheckedChange={(enabled) => onChange({ ...palette, enabled })} />
      {palette.enabled && (
        <div className="image-panel-body">
          <div className="tool-form-field">
            <div className="image-slider-label">
              <label htmlFor={`${id}-colors`}>Colors</label>
              <span>{palette.colors}</span>
            </div>
            <input id={`${id}-colors`} type="range" min={2} max={256} value={palette.colors} onChange={(event) => onChange({ ...palette, colors: Number(event.target.value) })} />
          </div>
          <Check label="Dithering" checked={palette.dithering} onChange={(dithering) => onChange({ ...palette, dithering })} />
          <p className="image-note">Fewer colors give much smaller PNG files for logos, icons, and screenshots.</p>
        </div>
      )}
    </div>
  );
}

export function Check({ label, checked, onChange }: { label: string; checked: boolean; onChange: (checked: boolean) => void }) {
  return (
    <label className="image-check">
      <input type="checkbox" checked={checked} onChange={(event) => onChange(event.target.checked)} />
      {label}
    </label>
  );
}
