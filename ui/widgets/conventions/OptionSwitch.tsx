import * as Switch from '@radix-ui/react-switch';
import { useId } from 'react';
import './optionSwitch.css';

export interface OptionSwitchProps {
  label: string;
  checked: boolean;
  onCheckedChange: (checked: boolean) => void;
  disabled?: boolean;
}

/** A label followed by an on/off switch; the switch is named by the label. */
export function OptionSwitch({ label, checked, onCheckedChange, disabled }: OptionSwitchProps) {
  const id = useId();
  return (
    <span className="option-switch">
      <label htmlFor={id}>{label}</label>
      <Switch.Root id={id} className="option-switch-root" checked={checked} onCheckedChange={onCheckedChange} disabled={disabled}>
        <Switch.Thumb className="option-switch-thumb" />
      </Switch.Root>
    </span>
  );
}
