import * as Switch from '@radix-ui/react-switch';
import { useId, type ReactNode } from 'react';

interface SettingRowProps {
  label: ReactNode;
  description: ReactNode;
  children: ReactNode;
  /** Set when the control is labelled by the row's label (switches). */
  controlId?: string;
  descriptionId?: string;
}

/** One setting: label and description at the left, its control at the right. */
export function SettingRow({ label, description, children, controlId, descriptionId }: SettingRowProps) {
  return (
    <div className="setting-row">
      <div className="setting-row__text">
        {controlId ? (
          <label className="setting-row__label" htmlFor={controlId}>
            {label}
          </label>
        ) : (
          <div className="setting-row__label">{label}</div>
        )}
        <div className="setting-row__description" id={descriptionId}>
          {description}
        </div>
      </div>
      <div className="setting-row__control">{children}</div>
    </div>
  );
}

interface SwitchRowProps {
  label: string;
  description: string;
  checked: boolean;
  onCheckedChange: (checked: boolean) => void;
}

export function SwitchRow({ label, description, checked, onCheckedChange }: SwitchRowProps) {
  const id = useId();
  return (
    <SettingRow label={label} description={description} controlId={id} descriptionId={`${id}-description`}>
      <SettingSwitch
        id={id}
        aria-describedby={`${id}-description`}
        checked={checked}
        onCheckedChange={onCheckedChange}
      />
    </SettingRow>
  );
}

type SettingSwitchProps = Omit<Switch.SwitchProps, 'className'>;

/** The one switch drawing used across Settings. */
export function SettingSwitch(props: SettingSwitchProps) {
  return (
    <Switch.Root className="setting-switch" {...props}>
      <Switch.Thumb className="setting-switch__thumb" />
    </Switch.Root>
  );
}

export function SettingGroup({ title, children }: { title: string; children: ReactNode }) {
  return (
    <section className="setting-group" aria-label={title}>
      <h3 className="setting-group__title">{title}</h3>
      <div className="setting-group__rows">{children}</div>
    </section>
  );
}
