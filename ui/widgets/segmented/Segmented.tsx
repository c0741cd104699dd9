import { useId, type KeyboardEvent, type ReactNode } from 'react';
import './segmented.css';

export interface SegmentedChoice<T extends string> {
  value: T;
  label: string;
  /** A glyph before the label, sized by the caller. */
  icon?: ReactNode;
  /** A choice that cannot be taken now (a filter with nothing to show). */
  disabled?: boolean;
}

/**
 * How the choices are announced:
 * - `pressed`: a named group of toggle buttons, the chosen one pressed (a tool's modes);
 * - `radio`: a named radio group of real radio inputs (a setting);
 * - `tabs`: a named tab list with one Tab stop; arrow keys, Home and End move the choice.
 */
export type SegmentedKind = 'pressed' | 'radio' | 'tabs';

export interface SegmentedProps<T extends string> {
  /** The accessible name of the group. */
  label: string;
  choices: readonly SegmentedChoice<T>[];
  value: T;
  onChange: (value: T) => void;
  kind?: SegmentedKind;
  /** `small` fits a toolbar (24 px); `regular` sits in a form or a settings row. */
  size?: 'small' | 'regular';
}

const ROLES: Record<SegmentedKind, string> = { pressed: 'group', radio: 'radiogroup', tabs: 'tablist' };

/** A row of joined options of which exactly one is chosen. */
export function Segmented<T extends string>({
  label,
  choices,
  value,
  onChange,
  kind = 'pressed',
  size = 'small',
}: SegmentedProps<T>) {
  const radioName = useId();

  const moveTab = (event: KeyboardEvent<HTMLButtonElement>, index: number) => {
    const last = choices.length - 1;
    const next =
      event.key === 'ArrowRight' || event.key === 'ArrowDown'
        ? index === last ? 0 : index + 1
        : event.key === 'ArrowLeft' || event.key === 'ArrowUp'
          ? index === 0 ? last : index - 1
          : event.key === 'Home'
            ? 0
            : event.key === 'End'
              ? last
              : -1;
    if (next < 0) return;
    event.preventDefault();
    onChange(choices[next].value);
    const tabs = event.currentTarget.parentElement?.querySelectorAll<HTMLButtonElement>('[role="tab"]');
    tabs?.[next]?.focus();
  };

  return (
    <div className="segmented" data-size={size} role={ROLES[kind]} aria-label={label}>
      {choices.map((choice, index) => {
        const chosen = choice.value === value;
        if (kind === 'radio') {
          return (
            <label key={choice.value} className="segmented-option" data-chosen={chosen || undefined}>
              <input
                type="radio"
                className="segmented-radio"
                name={radioName}
                value={choice.value}
                checked={chosen}
                onChange={() => onChange(choice.value)}
              />
              {choice.icon}
              <span>{choice.label}</span>
            </label>
          );
        }
        return (
          <button
            key={choice.value}
            type="button"
            className="segmented-option"
            data-chosen={chosen || undefined}
            disabled={choice.disabled}
            {...(kind === 'tabs'
              ? { role: 'tab', 'aria-selected': chosen, tabIndex: chosen ? 0 : -1, onKeyDown: (event: KeyboardEvent<HTMLButtonElement>) => moveTab(event, index) }
              : { 'aria-pressed': chosen })}
            onClick={() => onChange(choice.value)}
          >
            {choice.icon}
            {choice.label}
          </button>
        );
      })}
    </div>
  );
}
