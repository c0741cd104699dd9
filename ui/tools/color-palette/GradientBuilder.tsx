import { useId, useMemo, useRef, useState, type KeyboardEvent, type PointerEvent } from 'react';
import { useCoreTask } from '../../lib/core/useCoreTask';
import { CopyButton, FormCard } from '../../widgets';
import { GRADIENT_TASK, colorPaletteCore } from './colorPaletteCore';
import { hexaWithAlpha } from './ConverterCard';
import { useLoadedCore } from './useLoadedCore';
import '../../widgets/formControls/formControls';

export interface Stop {
  id: number;
  color: string;
  position: string;
}

const MIN_STOPS = 2;
const MAX_STOPS = 16;

type Preset = [name: string, radial: boolean, angle: number, stops: [string, number][]];
export const PRESETS: Preset[] = [
  ['Sunset', false, 45, [['#f12711', 0], ['#f5af19', 100]]],
  ['Ocean', false, 120, [['#00c6ff', 0], ['#0072ff', 100]]],
  ['Navy', false, 135, [['#4b6cb7', 0], ['#182848', 100]]],
  ['Candy', false, 90, [['#fc466b', 0], ['#3f5efb', 100]]],
  ['Mint', true, 0, [['#a8ff78', 0], ['#78ffd6', 100]]],
  ['Fire', false, 90, [['#f83600', 0], ['#f9d423', 50], ['#f83600', 100]]],
];

/** Arrow keys ±1 (Shift ±10), Home and End; null for other keys. */
export function handleKeyPosition(key: string, shift: boolean, position: number): number | null {
  const step = shift ? 10 : 1;
  const clamp = (value: number) => Math.min(100, Math.max(0, value));
  if (key === 'ArrowLeft' || key === 'ArrowDown') return clamp(position - step);
  if (key === 'ArrowRight' || key === 'ArrowUp') return clamp(position + step);
  if (key === 'Home') return 0;
  if (key === 'End') return 100;
  return null;
}

export function GradientBuilder() {
  const ids = useId();
  const nextId = useRef(3);
  const [radial, setRadial] = useState(false);
  const [angle, setAngle] = useState('90');
  const [stops, setStops] = useState<Stop[]>([
    { id: 1, color: '#2563eb', position: '0' },
    { id: 2, color: '#9333ea', position: '100' },
  ]);
  const [selected, setSelected] = useState(1);
  const preview = useRef<HTMLDivElement>(null);
  const dragging = useRef<number | null>(null);
  const core = useLoadedCore();

  const input = useMemo(
    () => ({ radial, angle: angle.trim() === '' ? NaN : Number(angle), stops: stops.map(({ color, position }) => ({ color, position })) }),
    [radial, angle, stops],
  );
  const outcome = useCoreTask(input, GRADIENT_TASK).value;
  const css = outcome?.ok ? outcome.value : null;

  const update = (id: number, change: Partial<Stop>) => setStops((list) => list.map((stop) => (stop.id === id ? { ...stop, ...change } : stop)));
  const remove = (id: number) => setStops((list) => (list.length > MIN_STOPS ? list.filter((stop) => stop.id !== id) : list));
  const add = (position: number) => {
    if (stops.length >= MAX_STOPS) return;
    const color = core ? colorPaletteCore(core).colorAt(input.stops, position) : '#808080';
    const id = nextId.current++;
    setStops((list) => [...list, { id, color, position: String(position) }]);
    setSelected(id);
  };
  const applyPreset = ([, isRadial, presetAngle, presetStops]: Preset) => {
    setRadial(isRadial);
    setAngle(String(presetAngle));
    const made = presetStops.map(([color, position]) => ({ id: nextId.current++, color, position: String(position) }));
    setStops(made);
    setSelected(made[0].id);
  };
  // The picked colour keeps the stop's alpha; a stop that is transparent or unreadable becomes opaque.
  const pickColor = (stop: Stop, hex: string) => {
    const current = core ? colorPaletteCore(core).report(stop.color, 'tints', 0) : null;
    const alpha = current?.ok ? Number(current.value.color.alpha) : 0;
    update(stop.id, { color: alpha > 0 ? hexaWithAlpha(hex, alpha) : hex });
  };
  const positionAt = (event: PointerEvent) => {
    const box = preview.current?.getBoundingClientRect();
    if (!box || box.width === 0) return 0;
    return Math.min(100, Math.max(0, Math.round(((event.clientX - box.left) / box.width) * 100)));
  };
  const onHandleKey = (event: KeyboardEvent, stop: Stop) => {
    if ((event.key === 'Delete' || event.key === 'Backspace') && stops.length > MIN_STOPS) {
      event.preventDefault();
      remove(stop.id);
      return;
    }
    const moved = handleKeyPosition(event.key, event.shiftKey, Number(stop.position) || 0);
    if (moved === null) return;
    event.preventDefault();
    update(stop.id, { position: String(moved) });
  };

  return (
    <FormCard title="Gradient Builder">
      <div className="color-palette-input-row">
        <div className="tool-form-field">
          <label htmlFor={`${ids}-type`}>Type</label>
          <select id={`${ids}-type`} className="tool-form-input" value={radial ? 'radial' : 'linear'} onChange={(event) => setRadial(event.target.value === 'radial')}>
            <option value="linear">Linear</option>
            <option value="radial">Radial</option>
          </select>
        </div>
        {!radial && (
          <div className="tool-form-field">
            <label htmlFor={`${ids}-angle`}>Angle</label>
            <input id={`${ids}-angle`} className="tool-form-input" type="number" value={angle} onChange={(event) => setAngle(event.target.value)} />
          </div>
        )}
      </div>
      <div className="color-palette-actions">
        {PRESETS.map((preset) => (
          <button key={preset[0]} type="button" className="form-button" aria-label={`Apply ${preset[0]} gradient`} onClick={() => applyPreset(preset)}>
            {preset[0]}
          </button>
        ))}
      </div>
      {outcome && !outcome.ok && (
        <p className="color-palette-error" role="alert">
          {outcome.message}
        </p>
      )}
      {css && (
        <div className="color-palette-css">
          <code aria-label="Gradient CSS">{`background: ${css};`}</code>
          <CopyButton value={`background: ${css};`} label="Copy CSS" />
        </div>
      )}
      <div
        ref={preview}
        className="color-palette-gradient color-palette-checker-fine"
        role="img"
        aria-label="Gradient preview. Click to add a color stop, or drag a handle to move it."
        onPointerDown={(event) => {
          if (event.target === event.currentTarget || (event.target as HTMLElement).dataset.fill) add(positionAt(event));
        }}
        onPointerMove={(event) => {
          if (dragging.current !== null) update(dragging.current, { position: String(positionAt(event)) });
        }}
        onPointerUp={() => (dragging.current = null)}
        onPointerLeave={() => (dragging.current = null)}
      >
        <div data-fill="1" className="color-palette-gradient-fill" style={{ background: css ?? undefined }} />
        {stops.map((stop, i) => (
          <div
            key={stop.id}
            role="slider"
            tabIndex={0}
            aria-label={`Stop ${i + 1} handle`}
            aria-valuemin={0}
            aria-valuemax={100}
            aria-valuenow={Number(stop.position) || 0}
            className={`color-palette-handle${stop.id === selected ? ' is-selected' : ''}`}
            style={{ left: `${Math.min(100, Math.max(0, Number(stop.position) || 0))}%`, background: stop.color }}
            onPointerDown={(event) => {
              event.stopPropagation();
              setSelected(stop.id);
              dragging.current = stop.id;
            }}
            onKeyDown={(event) => onHandleKey(event, stop)}
          />
        ))}
      </div>
      <p className="color-palette-note">
        Click the preview to add a stop, and drag a handle to move it. A focused handle moves with the arrow keys, and Delete removes it. Stops are sorted by position in
        the CSS output.
      </p>
      <ul className="color-palette-stops">
        {stops.map((stop, i) => (
          <li key={stop.id} className="color-palette-stop">
            <input type="color" aria-label={`Pick color ${i + 1}`} value={/^#[0-9a-f]{6}/i.test(stop.color) ? stop.color.slice(0, 7) : '#000000'} onChange={(event) => pickColor(stop, event.target.value)} />
            <label>
              <span className="color-palette-sr">{`Color ${i + 1}`}</span>
              <input className="tool-form-input" aria-label={`Color ${i + 1}`} value={stop.color} onChange={(event) => update(stop.id, { color: event.target.value })} />
            </label>
            <label>
              Position %
              <input className="tool-form-input color-palette-position" type="number" min={0} max={100} value={stop.position} onChange={(event) => update(stop.id, { position: event.target.value })} />
            </label>
            <button type="button" className="form-button" disabled={stops.length <= MIN_STOPS} onClick={() => remove(stop.id)}>
              Remove
            </button>
          </li>
        ))}
      </ul>
      <button type="button" className="form-button" disabled={stops.length >= MAX_STOPS} onClick={() => add(50)}>
        Add stop
      </button>
    </FormCard>
  );
}
