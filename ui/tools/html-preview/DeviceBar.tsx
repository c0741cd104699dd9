import { RotateCw } from 'lucide-react';
import { ToolbarSelect } from '../../widgets';
import { CUSTOM, DEVICES, deviceFor, RESPONSIVE, type PreviewSize } from './devices';
import { settledSide, typedSide, ZOOMS } from './sizing';

export interface DeviceBarProps {
  size: PreviewSize;
  zoom: number | null;
  onSize: (size: PreviewSize) => void;
  onZoom: (zoom: number | null) => void;
}

const GROUPS = ['Mobile', 'Tablet', 'Desktop'] as const;
const FIT = 'fit';

/** Device, width × height, rotate and zoom above the preview frame. */
export function DeviceBar({ size, zoom, onSize, onZoom }: DeviceBarProps) {
  const device = deviceFor(size);
  const choose = (id: string) => {
    const chosen = DEVICES.find((d) => d.id === id);
    if (chosen) onSize({ width: chosen.width, height: chosen.height });
    else if (id === RESPONSIVE) onSize({ width: null, height: null });
  };
  const sideField = (side: 'width' | 'height', label: string) => (
    <input
      className="toolbar-field html-preview-side"
      type="number"
      aria-label={label}
      title={label}
      placeholder="Auto"
      min={200}
      max={3840}
      value={size[side] ?? ''}
      onChange={(event) => onSize({ ...size, [side]: typedSide(event.target.value) })}
      onBlur={() => onSize({ ...size, [side]: settledSide(size[side]) })}
    />
  );

  return (
    <div className="html-preview-devices">
      <select className="toolbar-field-select" aria-label="Device" value={device} onChange={(event) => choose(event.target.value)}>
        <option value={RESPONSIVE}>Responsive</option>
        {device === CUSTOM && <option value={CUSTOM}>Custom</option>}
        {GROUPS.map((group) => (
          <optgroup key={group} label={group}>
            {DEVICES.filter((d) => d.group === group).map((d) => (
              <option key={d.id} value={d.id}>
                {d.label}
              </option>
            ))}
          </optgroup>
        ))}
      </select>
      {sideField('width', 'Width')}
      <span aria-hidden="true">×</span>
      {sideField('height', 'Height')}
      <button
        type="button"
        className="html-preview-icon-button"
        aria-label="Rotate"
        title="Swap width and height"
        disabled={size.width === null || size.height === null}
        onClick={() => onSize({ width: size.height, height: size.width })}
      >
        <RotateCw size={14} aria-hidden="true" />
      </button>
      <ToolbarSelect<number | typeof FIT>
        label="Zoom"
        value={zoom ?? FIT}
        choices={[{ value: FIT, label: 'Fit to pane' }, ...ZOOMS.map((z) => ({ value: z, label: `${z}%` }))]}
        onChange={(chosen) => onZoom(chosen === FIT ? null : chosen)}
      />
    </div>
  );
}
