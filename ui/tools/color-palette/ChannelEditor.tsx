import { useId, useState } from 'react';
import type { ColorInfo } from './colorPaletteCore';

const CHANNELS = [
  ['Red', 255],
  ['Green', 255],
  ['Blue', 255],
  ['Hue', 360],
  ['Saturation', 100],
  ['Lightness', 100],
] as const;

type Channel = (typeof CHANNELS)[number][0];

/** The colour text for an edited channel; the core reads it back, so the maths stays in one place. */
export function editedColorText(color: ColorInfo, channel: Channel, value: number): string {
  const alpha = color.alpha;
  if (channel === 'Red' || channel === 'Green' || channel === 'Blue') {
    const rgb = [...color.rgb];
    rgb[channel === 'Red' ? 0 : channel === 'Green' ? 1 : 2] = Math.round(value);
    return `rgb(${rgb.join(' ')} / ${alpha})`;
  }
  const hsl = [...color.hsl];
  hsl[channel === 'Hue' ? 0 : channel === 'Saturation' ? 1 : 2] = String(value);
  return `hsl(${hsl[0]} ${hsl[1]}% ${hsl[2]}% / ${alpha})`;
}

function shown(color: ColorInfo, index: number): string {
  return String(index < 3 ? color.rgb[index] : Math.round(Number(color.hsl[index - 3])));
}

export function ChannelEditor({ color, onEdit }: { color: ColorInfo; onEdit: (text: string) => void }) {
  const [drafts, setDrafts] = useState<Partial<Record<Channel, string>>>({});
  const [errors, setErrors] = useState<Partial<Record<Channel, string>>>({});
  const idPrefix = useId();

  const apply = (channel: Channel, max: number) => {
    const draft = drafts[channel];
    if (draft === undefined) return;
    const valid = /^\d+(\.\d+)?$/.test(draft.trim()) && Number(draft) <= max;
    if (!valid) {
      setErrors((all) => ({ ...all, [channel]: `Use 0 to ${max}.` }));
      return;
    }
    setErrors((all) => ({ ...all, [channel]: undefined }));
    setDrafts((all) => ({ ...all, [channel]: undefined }));
    onEdit(editedColorText(color, channel, Number(draft)));
  };

  return (
    <fieldset className="color-palette-channels">
      <legend>Adjust channels</legend>
      {CHANNELS.map(([channel, max], index) => (
        // The error sits beside the field, not in its label, so the field keeps its name and place.
        <div key={channel} className="color-palette-channel">
          <label htmlFor={`${idPrefix}-${channel}`}>{channel}</label>
          <input
            id={`${idPrefix}-${channel}`}
            className="tool-form-input"
            aria-invalid={errors[channel] ? true : undefined}
            aria-describedby={errors[channel] ? `${idPrefix}-${channel}-error` : undefined}
            inputMode="decimal"
            value={drafts[channel] ?? shown(color, index)}
            onChange={(event) => setDrafts((all) => ({ ...all, [channel]: event.target.value }))}
            onKeyDown={(event) => event.key === 'Enter' && apply(channel, max)}
            onBlur={() => apply(channel, max)}
          />
          {errors[channel] && (
            <small id={`${idPrefix}-${channel}-error`} className="color-palette-error">
              {errors[channel]}
            </small>
          )}
        </div>
      ))}
    </fieldset>
  );
}
