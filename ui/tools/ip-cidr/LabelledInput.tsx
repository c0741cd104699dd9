import { useId } from 'react';

export interface LabelledInputProps {
  label: string;
  value: string;
  onChange(value: string): void;
  placeholder?: string;
  invalid?: boolean;
  numeric?: boolean;
  className?: string;
}

/** A one-line field of the calculator: its label above, code font, marked invalid on an error. */
export function LabelledInput({ label, value, onChange, placeholder, invalid, numeric, className }: LabelledInputProps) {
  const id = useId();
  return (
    <div className={['ip-cidr-field', className].filter(Boolean).join(' ')}>
      <label htmlFor={id}>{label}</label>
      <input
        id={id}
        className="ip-cidr-input"
        value={value}
        placeholder={placeholder}
        spellCheck={false}
        autoComplete="off"
        inputMode={numeric ? 'numeric' : undefined}
        aria-invalid={invalid || undefined}
        onChange={(event) => onChange(event.target.value)}
      />
    </div>
  );
}
