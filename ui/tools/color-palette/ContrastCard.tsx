import { useId, useMemo, useState } from 'react';
import { useCoreTask } from '../../lib/core/useCoreTask';
import { FormCard } from '../../widgets';
import { CONTRAST_TASK } from './colorPaletteCore';
import { useSettled } from './ConverterCard';
import '../../widgets/formControls/formControls';

export const CONTRAST_TARGETS = [
  ['aa-normal', 'AA normal text', '4.5'],
  ['aa-large', 'AA large text', '3'],
  ['aaa-normal', 'AAA normal text', '7'],
  ['aaa-large', 'AAA large text', '4.5'],
] as const;

function ColorField(props: { label: string; value: string; invalid: boolean; onChange: (value: string) => void }) {
  const id = useId();
  const settled = useSettled(props.value);
  return (
    <div className="tool-form-field color-palette-grow">
      <label htmlFor={id}>{props.label}</label>
      <input id={id} className="tool-form-input" value={props.value} spellCheck={false} onChange={(event) => props.onChange(event.target.value)} />
      {settled && props.invalid && props.value.trim() !== '' && <p className="color-palette-error">Invalid color.</p>}
    </div>
  );
}

export function ContrastCard({ working }: { working: string | null }) {
  const ids = useId();
  const [fg, setFg] = useState('#777777');
  const [bg, setBg] = useState('#ffffff');
  const [target, setTarget] = useState('aa-normal');
  const input = useMemo(() => ({ fg, bg, target }), [fg, bg, target]);
  const outcome = useCoreTask(input, CONTRAST_TASK).value;
  const report = outcome?.ok ? outcome.value : null;
  const fgValid = useCoreTask(useMemo(() => ({ fg, bg: '#fff', target }), [fg, target]), CONTRAST_TASK).value?.ok ?? true;
  const bgValid = useCoreTask(useMemo(() => ({ fg: '#fff', bg, target }), [bg, target]), CONTRAST_TASK).value?.ok ?? true;
  const fix = report?.fix;

  return (
    <FormCard title="Contrast Checker" description="Check text and background colors against WCAG 2.x">
      <div className="color-palette-input-row">
        <ColorField label="Foreground" value={fg} invalid={!fgValid} onChange={setFg} />
        <ColorField label="Background" value={bg} invalid={!bgValid} onChange={setBg} />
      </div>
      <div className="color-palette-actions">
        <button type="button" className="form-button" onClick={() => (setFg(bg), setBg(fg))}>
          Swap
        </button>
        <button type="button" className="form-button" disabled={!working} onClick={() => working && setFg(working)}>
          Use working color as foreground
        </button>
        <button type="button" className="form-button" disabled={!working} onClick={() => working && setBg(working)}>
          Use working color as background
        </button>
      </div>
      {report && (
        <>
          {report.translucent === 1 && <p className="color-palette-note">The check blends the foreground over the background and treats the background as opaque.</p>}
          <div className="color-palette-sample" style={{ background: report.background, color: report.foreground }}>
            <p className="color-palette-sample-large">Large sample text</p>
            <p>Normal sample text for reading.</p>
          </div>
          <p className="color-palette-ratio" aria-label="Contrast ratio">
            {report.ratio}
          </p>
          <ul className="color-palette-checks">
            {CONTRAST_TARGETS.map(([id, label, ratio], i) => (
              <li key={id}>
                {`${label} (${ratio}:1)`} <strong className={report.passes[i] ? 'color-palette-pass' : 'color-palette-fail'}>{report.passes[i] ? 'Pass' : 'Fail'}</strong>
              </li>
            ))}
          </ul>
          <div className="tool-form-field">
            <label htmlFor={`${ids}-target`}>Target for suggestions</label>
            <select id={`${ids}-target`} className="tool-form-input" value={target} onChange={(event) => setTarget(event.target.value)}>
              {CONTRAST_TARGETS.map(([id, label, ratio]) => (
                <option key={id} value={id}>{`${label}, ${ratio}:1`}</option>
              ))}
            </select>
          </div>
          <div className="color-palette-suggestion">
            {fix && <span className="color-palette-swatch color-palette-checker" aria-hidden="true"><span style={{ background: fix.hexa }} /></span>}
            <p>{report.suggestion}</p>
            {fix && (
              <button type="button" className="form-button" onClick={() => (fix.side === 'foreground' ? setFg(fix.hexa) : setBg(fix.hexa))}>
                {`Use this ${fix.side}`}
              </button>
            )}
          </div>
        </>
      )}
    </FormCard>
  );
}
