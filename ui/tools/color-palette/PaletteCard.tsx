import { useId } from 'react';
import { CopyButton, FormCard } from '../../widgets';
import type { ColorInfo } from './colorPaletteCore';
import '../../widgets/formControls/formControls';

export const PALETTE_TYPES = [
  ['tints', 'Tints and shades'],
  ['complementary', 'Complementary'],
  ['analogous', 'Analogous'],
  ['triadic', 'Triadic'],
  ['split-complementary', 'Split complementary'],
  ['monochromatic', 'Monochromatic'],
] as const;

const round = (text: string) => Math.round(Number(text));

export function cssVariables(hexes: readonly string[]): string {
  return [':root {', ...hexes.map((hex, i) => `  --color-${i + 1}: ${hex};`), '}'].join('\n');
}

export function paletteJson(hexes: readonly string[]): string {
  return JSON.stringify(
    hexes.map((hex, i) => ({ name: `--color-${i + 1}`, value: hex })),
    null,
    2,
  );
}

export function PaletteCard(props: {
  type: string;
  swatches: readonly ColorInfo[] | null;
  onType: (type: string) => void;
  onUse: (hex: string) => void;
  onCompare: (list: string) => void;
}) {
  const { type, swatches, onType, onUse, onCompare } = props;
  const ids = useId();
  const hexes = swatches?.map((swatch) => swatch.hex) ?? [];
  return (
    <FormCard title="Color Palette Generator" description="Shades and color harmonies of the color above. Select a swatch to use it.">
      <div className="tool-form-field">
        <label htmlFor={`${ids}-type`}>Palette type</label>
        <select id={`${ids}-type`} className="tool-form-input" value={type} onChange={(event) => onType(event.target.value)}>
          {PALETTE_TYPES.map(([id, label]) => (
            <option key={id} value={id}>
              {label}
            </option>
          ))}
        </select>
      </div>
      {!swatches ? (
        <p className="color-palette-note">Enter a valid color above to see its palette.</p>
      ) : (
        <>
          <ul className="color-palette-swatches">
            {swatches.map((swatch) => {
              const [r, g, b] = swatch.rgb;
              const [h, s, l] = swatch.hsl.map(round);
              return (
                <li key={swatch.hex} className="color-palette-swatch-card">
                  <button type="button" aria-label={`Use ${swatch.hex}`} className="color-palette-swatch-button" style={{ background: swatch.hex }} onClick={() => onUse(swatch.hex)} />
                  <div className="color-palette-swatch-line">
                    <span>HEX</span> <code>{swatch.hex}</code>
                    <CopyButton value={swatch.hex} iconOnly accessibleName={`Copy ${swatch.hex}`} />
                  </div>
                  <div className="color-palette-swatch-line">
                    <span>RGB</span> <code>{`rgb(${r}, ${g}, ${b})`}</code>
                  </div>
                  <div className="color-palette-swatch-line">
                    <span>HSL</span> <code>{`hsl(${h}, ${s}%, ${l}%)`}</code>
                  </div>
                </li>
              );
            })}
          </ul>
          <div className="color-palette-actions">
            <CopyButton value={() => cssVariables(hexes)} label="Copy CSS variables" />
            <CopyButton value={() => paletteJson(hexes)} label="Copy JSON" />
            <button type="button" className="form-button" onClick={() => onCompare(hexes.join(', '))}>
              Compare these colors for color blindness
            </button>
          </div>
        </>
      )}
    </FormCard>
  );
}
