import { Moon, Sun } from 'lucide-react';
import { Tip } from '../frame/Tip';
import type { Appearance } from './appearance';

/** Switches to the opposite of the appearance in effect; "system" is chosen only in Settings. */
export function AppearanceButton({ appearance, onSwitch }: { appearance: Appearance; onSwitch: (next: Appearance) => void }) {
  const dark = appearance === 'dark';
  const label = dark ? 'Switch to light appearance' : 'Switch to dark appearance';
  return (
    <Tip text={label}>
      <button type="button" className="icon-button no-drag" aria-label={label} onClick={() => onSwitch(dark ? 'light' : 'dark')}>
        {dark ? <Sun size={16} aria-hidden="true" /> : <Moon size={16} aria-hidden="true" />}
        <span className="visually-hidden">{dark ? 'Dark' : 'Light'}</span>
      </button>
    </Tip>
  );
}
