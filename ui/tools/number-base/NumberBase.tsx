import { useId, useMemo, useState } from 'react';
import { useCoreAction } from '../../lib/core/useCoreAction';
import { useCoreTask } from '../../lib/core/useCoreTask';
import { FormCard, OptionSwitch, Segmented, ToolFaq, ToolForm, useDebouncedValue } from '../../widgets';
import { BitGrid } from './BitGrid';
import { NUMBER_BASE_FAQ } from './faq';
import { numberBaseCore, READ_TASK, type FlipRequest, type InputMode, type ReadRequest, type Width } from './numberBaseCore';
import { ValueRows } from './ValueRows';
import './numberBase.css';

const MODES = [
  { value: 'auto', label: 'Auto' },
  { value: '2', label: 'Bin' },
  { value: '8', label: 'Oct' },
  { value: '10', label: 'Dec' },
  { value: '16', label: 'Hex' },
  { value: 'custom', label: 'Custom' },
  { value: 'roman', label: 'Roman' },
] as const;

const WIDTHS = [
  { value: '8', label: '8-bit' },
  { value: '16', label: '16-bit' },
  { value: '32', label: '32-bit' },
  { value: '64', label: '64-bit' },
] as const;

const CUSTOM_BASE_ERROR = 'Enter a custom base from 2 to 36.';

/** The custom base field's value as a base, or 0 while it is not an integer from 2 to 36. */
function customBaseOf(text: string): number {
  const value = Number(text);
  return text.trim() !== '' && Number.isInteger(value) && value >= 2 && value <= 36 ? value : 0;
}

export function NumberBase() {
  const [input, setInput] = useState('');
  const [mode, setMode] = useState<InputMode>('auto');
  const [customText, setCustomText] = useState('36');
  const [group, setGroup] = useState(false);
  const [width, setWidth] = useState<Width>(32);
  const source = useDebouncedValue(input);
  const customBase = customBaseOf(customText);
  const inputId = useId();
  const customId = useId();

  const request = useMemo<ReadRequest | null>(
    () =>
      source.trim() === '' || (mode === 'custom' && customBase === 0)
        ? null
        : { text: source, mode, customBase, width, group },
    [source, mode, customBase, width, group],
  );
  const { value, failure } = useCoreTask(request, READ_TASK);
  const result = request ? value : null;
  const error = failure ?? (result && !result.ok ? result.message : null);
  const view = result?.ok ? result.view : null;

  // A click re-reads what is typed now, not the debounced text, so quick edits are not lost.
  const flipping = useCoreAction((core, request: FlipRequest) => numberBaseCore(core).flip(request), { failureLog: 'Failed to flip the bit:' });
  const flip = async (bit: number) => {
    const flipped = await flipping.run({ text: input, mode, customBase, width, bit });
    if (!flipped.ok || !flipped.value) return;
    if (flipped.value.switchedToAuto) setMode('auto');
    setInput(flipped.value.text);
  };

  return (
    <ToolForm title="Number Base" help={<ToolFaq items={NUMBER_BASE_FAQ} />}>
      <FormCard
        title="Number Base Converter"
        description="Type a number or an expression to see it in every base. Use 0x, 0o, or 0b to set the base."
      >
        <div className="number-base-field">
          <label htmlFor={inputId}>Number</label>
          <input
            id={inputId}
            className="number-base-input"
            value={input}
            spellCheck={false}
            autoComplete="off"
            placeholder={mode === 'roman' ? 'MCMXCIV' : '255, 0xFF, 0b1010, (1 << 8) - 1'}
            aria-invalid={error ? true : undefined}
            onChange={(event) => setInput(event.target.value)}
          />
          {error ? (
            <p className="number-base-error" role="alert">
              {error}
            </p>
          ) : (
            view && <p className="number-base-read">{view.sentence}</p>
          )}
        </div>
        <div className="number-base-options">
          <Segmented label="Input base" choices={MODES} value={mode} onChange={setMode} />
          <OptionSwitch label="Group digits" checked={group} onCheckedChange={setGroup} />
          <span className="number-base-custom">
            <label htmlFor={customId}>Custom base</label>
            <input
              id={customId}
              className="number-base-custom-input"
              type="number"
              min={2}
              max={36}
              value={customText}
              aria-invalid={customBase === 0 ? true : undefined}
              onChange={(event) => setCustomText(event.target.value)}
            />
          </span>
        </div>
        {customBase === 0 && (
          <p className="number-base-error" role="alert">
            {CUSTOM_BASE_ERROR}
          </p>
        )}
        {view && <ValueRows rows={view.rows} label="Values" />}
      </FormCard>
      {view && (
        <FormCard
          title="Fixed Width"
          description="The number as a fixed-width integer. Negative numbers use two's complement. Click a bit to change it."
        >
          <Segmented
            label="Integer width"
            choices={WIDTHS}
            value={String(width) as (typeof WIDTHS)[number]['value']}
            onChange={(chosen) => setWidth(Number(chosen) as Width)}
          />
          {view.fixed ? (
            <>
              <ValueRows rows={view.fixed.rows} label="Fixed-width values" />
              <BitGrid bits={view.fixed.bits} width={width} onFlip={flip} />
              <p className="number-base-set-bits">{view.fixed.setBits}</p>
              <ValueRows rows={[view.fixed.byteSwapped]} label="Byte order" />
            </>
          ) : (
            <p className="number-base-read">The number does not fit in {width} bits.</p>
          )}
        </FormCard>
      )}
    </ToolForm>
  );
}
