import { useId } from 'react';
import { contextUse } from '../../lib/tokens';
import { NumberField } from './NumberField';
import { contextLine, wholeNumber } from './texts';

const PRESETS = [
  { label: '8K', size: 8192 },
  { label: '32K', size: 32768 },
  { label: '128K', size: 128000 },
  { label: '200K', size: 200000 },
  { label: '1M', size: 1000000 },
] as const;

export const START_CONTEXT_SIZE = '128000';

/** The context size, its presets and how much of it the prompt and the answer take. */
export function ContextSection({ used, sizeText, onSizeChange }: { used: number; sizeText: string; onSizeChange: (size: string) => void }) {
  const fieldId = useId();
  const size = wholeNumber(sizeText);
  const { percent, over } = contextUse(used, size);
  return (
    <section className="token-section" aria-labelledby={`${fieldId}-heading`}>
      <h3 id={`${fieldId}-heading`}>Context window</h3>
      <div className="token-line">
        <NumberField label="Context size" value={sizeText} onChange={onSizeChange} step="1" />
        <div className="token-presets">
          {PRESETS.map((preset) => (
            <button
              key={preset.label}
              type="button"
              className="form-button form-button--small"
              aria-label={`${preset.label} context, ${preset.size.toLocaleString()} tokens`}
              aria-pressed={size === preset.size}
              onClick={() => onSizeChange(String(preset.size))}
            >
              {preset.label}
            </button>
          ))}
        </div>
      </div>
      {size > 0 ? (
        <>
          <div
            className="token-meter"
            role="meter"
            aria-label="Context window used"
            aria-valuemin={0}
            aria-valuemax={100}
            aria-valuenow={Math.min(100, percent)}
            data-over={over || undefined}
          >
            <div className="token-meter-fill" style={{ width: `${Math.min(100, percent)}%` }} />
          </div>
          <p className="token-text">{contextLine(used, size)}</p>
        </>
      ) : (
        <p className="token-text">Enter the model&apos;s context size in tokens.</p>
      )}
      <p className="token-note">Uses the exact OpenAI count plus the output tokens below.</p>
    </section>
  );
}
