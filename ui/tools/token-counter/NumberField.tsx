import { useId } from 'react';

interface NumberFieldProps {
  label: string;
  value: string;
  onChange: (value: string) => void;
  /** "1" for token counts, "any" for prices. */
  step: '1' | 'any';
  describedBy?: string;
}

/** A labelled number field; the text is kept as typed and read by the caller. */
export function NumberField({ label, value, onChange, step, describedBy }: NumberFieldProps) {
  const id = useId();
  return (
    <>
      <label htmlFor={id}>{label}</label>
      <input
        id={id}
        className={`form-field form-field--mono ${step === '1' ? 'token-number' : 'token-price'}`}
        type="number"
        min={0}
        step={step}
        value={value}
        aria-describedby={describedBy}
        onChange={(event) => onChange(event.target.value)}
      />
    </>
  );
}
