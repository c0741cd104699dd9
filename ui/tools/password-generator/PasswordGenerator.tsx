import { RefreshCw } from 'lucide-react';
import { useEffect, useId, useMemo, useRef, useState } from 'react';
import { useCoreTask } from '../../lib/core/useCoreTask';
import { CopyButton, FormCard, OptionSwitch, ToolForm, notifications } from '../../widgets';
import { PASSWORD_TASK, rating, type PasswordSettings } from './passwordCore';
import './passwordGenerator.css';

const CLASSES: readonly { key: keyof Omit<PasswordSettings, 'length'>; label: string }[] = [
  { key: 'uppercase', label: 'Uppercase (A-Z)' },
  { key: 'lowercase', label: 'Lowercase (a-z)' },
  { key: 'numbers', label: 'Numbers (0-9)' },
  { key: 'symbols', label: 'Symbols (!@#$...)' },
];

export function PasswordGenerator() {
  const [settings, setSettings] = useState<PasswordSettings>({
    length: 16,
    uppercase: true,
    lowercase: true,
    numbers: true,
    symbols: true,
  });
  const [press, setPress] = useState(0);
  const [password, setPassword] = useState('');
  const ids = useId();

  // A new password at open, on every change and on every press.
  const request = useMemo(() => ({ ...settings, press }), [settings, press]);
  const { value } = useCoreTask(request, PASSWORD_TASK);
  const answered = useRef<unknown>(null);
  useEffect(() => {
    if (!value || answered.current === value) return;
    answered.current = value;
    // With no class on, the previous password stays.
    if (value.password.ok) setPassword(value.password.text);
    else notifications.error(value.password.message);
  }, [value]);

  const strength = rating(value?.score ?? 5);

  return (
    <ToolForm title="Password Generator" description="Make a random password from the character types you choose.">
      <FormCard label="Password">
        <div className="password-row">
          <label htmlFor={`${ids}-length`}>Password Length: {settings.length}</label>
          <input
            id={`${ids}-length`}
            type="range"
            min={4}
            max={64}
            step={1}
            value={settings.length}
            onChange={(event) => setSettings({ ...settings, length: Number(event.target.value) })}
          />
        </div>
        <div className="password-classes">
          {CLASSES.map(({ key, label }) => (
            <OptionSwitch
              key={key}
              label={label}
              checked={settings[key]}
              onCheckedChange={(on) => setSettings({ ...settings, [key]: on })}
            />
          ))}
        </div>
        <div className="password-row">
          <label htmlFor={`${ids}-password`}>Generated Password</label>
          <div className="password-output">
            <input id={`${ids}-password`} className="form-field form-field--mono" readOnly value={password} />
            <CopyButton value={password} iconOnly accessibleName="Copy password" />
            <button
              type="button"
              className="form-button"
              aria-label="Generate new password"
              title="Generate new password"
              onClick={() => setPress((n) => n + 1)}
            >
              <RefreshCw size={14} aria-hidden="true" />
            </button>
          </div>
        </div>
        <div className="password-row">
          <div className="password-strength-line">
            <span>Strength</span>
            <span className="password-strength-word" data-tone={strength.tone}>
              {strength.word}
            </span>
          </div>
          <div className="password-meter" aria-hidden="true">
            <div className="password-meter-fill" data-tone={strength.tone} style={{ width: strength.width }} />
          </div>
        </div>
      </FormCard>
    </ToolForm>
  );
}
