import { useEffect, useId, useState } from 'react';
import { CopyButton, FormCard } from '../../widgets';
import { ChannelEditor } from './ChannelEditor';
import type { ColorInfo } from './colorPaletteCore';

export const INVALID_COLOR_DELAY_MS = 400;

/** True once `text` has stayed unchanged for 400 ms. */
export function useSettled(text: string): boolean {
  const [settled, setSettled] = useState(text);
  useEffect(() => {
    const timer = setTimeout(() => setSettled(text), INVALID_COLOR_DELAY_MS);
    return () => clearTimeout(timer);
  }, [text]);
  return settled === text;
}

const alphaHex = (alpha: number) => Math.round(alpha * 255).toString(16).padStart(2, '0');

export function hexaWithAlpha(hex: string, alpha: number): string {
  const byte = Math.round(alpha * 255);
  return byte === 255 ? hex : hex + alphaHex(alpha);
}

export function ConverterCard(props: {
  text: string;
  color: ColorInfo | null;
  recent: readonly string[];
  onText: (text: string) => void;
  onCommit: (hexa?: string) => void;
  /** A channel edit: the edited colour's text, which the view turns into its hexa and commits. */
  onEdit: (text: string) => void;
}) {
  const { text, color, recent, onText, onCommit, onEdit } = props;
  const ids = useId();
  const settled = useSettled(text);
  const invalid = settled && text.trim() !== '' && !color;
  const alpha = color ? Number(color.alpha) : 1;

  const pick = (hex: string) => {
    const byte = Math.round(alpha * 255);
    onText(byte > 0 && byte < 255 ? hex + alphaHex(alpha) : hex);
  };

  return (
    <FormCard title="Color Converter" description="Enter or paste any CSS color, or pick one. The palette and the tools below use this color.">
      <div className="color-palette-input-row">
        <div className="tool-form-field color-palette-grow">
          <label htmlFor={`${ids}-color`}>Color</label>
          <input
            id={`${ids}-color`}
            className="tool-form-input"
            value={text}
            placeholder="#3b82f6, rgb(59 130 246 / 50%), oklch(62% 0.19 260), tomato"
            spellCheck={false}
            onChange={(event) => onText(event.target.value)}
            onKeyDown={(event) => {
              if (event.key === 'Enter' && color) onCommit();
            }}
            onBlur={() => color && onCommit()}
          />
        </div>
        <input
          type="color"
          aria-label="Pick a color"
          className="color-palette-picker"
          value={color?.hex ?? '#000000'}
          onChange={(event) => pick(event.target.value)}
          onBlur={() => color && onCommit()}
        />
      </div>
      {invalid && (
        <p className="color-palette-error" role="alert">
          Not a valid CSS color.
        </p>
      )}
      {color && (
        <>
          <div className="color-palette-preview color-palette-checker" aria-hidden="true">
            <div style={{ background: color.hexa }} />
          </div>
          <dl className="color-palette-rows">
            {color.rows.map(([label, value]) => (
              <div key={label} className="color-palette-row">
                <dt>{label}</dt>
                <dd>
                  <code>{value}</code>
                  <CopyButton value={value} iconOnly accessibleName={`Copy ${label}`} />
                </dd>
              </div>
            ))}
          </dl>
          <ChannelEditor color={color} onEdit={onEdit} />
          <div className="tool-form-field">
            <label htmlFor={`${ids}-alpha`}>Alpha</label>
            <div className="color-palette-input-row">
              <input
                id={`${ids}-alpha`}
                type="range"
                min={0}
                max={100}
                step={1}
                value={Math.round(alpha * 100)}
                onChange={(event) => onText(hexaWithAlpha(color.hex, Number(event.target.value) / 100))}
                onPointerUp={() => onCommit()}
                onKeyUp={() => onCommit()}
              />
              <span>{Math.round(alpha * 100)}%</span>
            </div>
          </div>
        </>
      )}
      {recent.length > 0 && (
        <div className="color-palette-recent">
          <span>Recent colors</span>
          {recent.map((entry) => (
            <button
              key={entry}
              type="button"
              className="color-palette-swatch color-palette-checker"
              aria-label={`Use recent color ${entry}`}
              title={entry}
              onClick={() => {
                onText(entry);
                onCommit(entry);
              }}
            >
              <span style={{ background: entry }} />
            </button>
          ))}
        </div>
      )}
    </FormCard>
  );
}
