import { useEffect, useState, type ReactNode } from 'react';
import { notifications } from '../../widgets/notifications';
import { SettingSwitch } from '../settings/SettingRow';
import { shortcutActions, type ShortcutAction, type ShortcutActionId } from './actions';
import { resetAllBindings, resetBinding, updateBinding, useKeyBindings } from './bindingsStore';
import { globalDisplayText, globalSettingFromPress } from './globalShortcut';
import {
  resetGlobalShortcut,
  setGlobalShortcutSetting,
  setShortcutsSectionVisible,
  useGlobalShortcutState,
} from './globalShortcutStore';
import { bindingDisplayText, defaultBindings } from './keyBinding';
import { currentPlatform, isMacPlatform } from './platform';
import { recordInAppPress } from './recordPress';
import './shortcuts.css';

type Recording = { kind: 'action'; id: ShortcutActionId } | { kind: 'global' } | null;

const SHOW_BRAMBIX = 'Show Brambix';

function fixedTabRows(mac: boolean) {
  return [
    { label: 'Close tab', description: 'Close the tool you are using.', keys: mac ? '⌘W' : 'Ctrl+W' },
    { label: 'Next tab', description: 'Move to the next open tool.', keys: 'Ctrl+Tab' },
    { label: 'Previous tab', description: 'Move to the previous open tool.', keys: 'Ctrl+Shift+Tab' },
    { label: 'Move between tabs', description: 'Use when a tab has focus. Delete closes it.', keys: '← → Home End' },
  ];
}

export function ShortcutsSection({ hasHost }: { hasHost: boolean }) {
  const platform = currentPlatform();
  const mac = isMacPlatform(platform);
  const bindings = useKeyBindings();
  const { setting: globalSetting, registrationError } = useGlobalShortcutState();
  const [recording, setRecording] = useState<Recording>(null);
  const [alert, setAlert] = useState<string | null>(null);

  // The system-wide shortcut is withdrawn while this section is shown, so it can be pressed
  // here for recording without bringing up the palette.
  useEffect(() => {
    setShortcutsSectionVisible(true);
    return () => setShortcutsSectionVisible(false);
  }, []);

  // While recording, every key press is ours: captured on the window before the dialog (or
  // anything else) sees it, including Escape, which then only stops the recording.
  useEffect(() => {
    if (!recording) return;
    const onKeyDown = (event: KeyboardEvent) => {
      event.preventDefault();
      event.stopImmediatePropagation();
      if (recording.kind === 'global') {
        const next = event.key === 'Escape' ? null : globalSettingFromPress(event);
        if (next) setGlobalShortcutSetting(next);
        if (next || event.key === 'Escape') setRecording(null);
        return;
      }
      const outcome = recordInAppPress(recording.id, event, bindings, platform);
      if (outcome.kind === 'refuse') {
        setAlert(outcome.message);
      } else if (outcome.kind !== 'ignore') {
        if (outcome.kind === 'assign') updateBinding(recording.id, outcome.binding);
        setRecording(null);
        setAlert(null);
      }
    };
    window.addEventListener('keydown', onKeyDown, { capture: true });
    return () => window.removeEventListener('keydown', onKeyDown, { capture: true });
  }, [recording, bindings, platform]);

  const toggleRecording = (next: Exclude<Recording, null>) => {
    setAlert(null);
    const same =
      recording !== null &&
      recording.kind === next.kind &&
      (next.kind === 'global' || (recording.kind === 'action' && recording.id === next.id));
    setRecording(same ? null : next);
  };

  const recordingAction =
    recording?.kind === 'action' ? shortcutActions.find((action) => action.id === recording.id) : undefined;
  const globalText = globalDisplayText(globalSetting, platform);
  const recordingGlobal = recording?.kind === 'global';
  const defaults = defaultBindings(platform);

  const actionRows = (group: ShortcutAction['group']) =>
    shortcutActions
      .filter((action) => action.group === group)
      .map((action) => {
        const active = recording?.kind === 'action' && recording.id === action.id;
        const binding = bindings[action.id];
        return (
          <ShortcutRow key={action.id} label={action.label} description={action.description}>
            <RecordButton
              label={action.label}
              active={active}
              text={bindingDisplayText(binding, platform)}
              onClick={() => toggleRecording({ kind: 'action', id: action.id })}
            />
            <button
              type="button"
              className="settings-button settings-button--small"
              aria-label={`Clear ${action.label}`}
              disabled={binding === null}
              onClick={() => {
                setAlert(null);
                if (active) setRecording(null);
                updateBinding(action.id, null);
              }}
            >
              Clear
            </button>
            {defaults[action.id] === null ? (
              // Keeps the controls of rows without a default in line with the others.
              <span className="settings-button settings-button--small shortcut-row__placeholder" aria-hidden="true">
                Reset
              </span>
            ) : (
              <button
                type="button"
                className="settings-button settings-button--small"
                aria-label={`Reset ${action.label}`}
                onClick={() => {
                  setAlert(null);
                  if (active) setRecording(null);
                  resetBinding(action.id);
                }}
              >
                Reset
              </button>
            )}
          </ShortcutRow>
        );
      });

  return (
    <div className="shortcuts">
      <div className="shortcuts__head">
        <div>
          <h3 className="shortcuts__title">Keyboard Shortcuts</h3>
          <p className="shortcuts__intro">Click a shortcut to record a new key combination.</p>
        </div>
        <button
          type="button"
          className="settings-button"
          onClick={() => {
            setRecording(null);
            setAlert(null);
            resetAllBindings();
            notifications.success('Keyboard shortcuts reset to defaults.');
          }}
        >
          Reset All
        </button>
      </div>

      <div className="shortcuts__message">
        {alert ? (
          <p role="alert" className="shortcuts__alert">
            {alert}
          </p>
        ) : recordingAction ? (
          <p role="status" className="shortcuts__status">
            Recording for {recordingAction.label}. Press <kbd>Esc</kbd> to cancel.
          </p>
        ) : null}
      </div>

      {hasHost && (
        <ShortcutGroup
          title="Anywhere on your computer"
          description="This shortcut works in every app while Brambix runs. It is paused while this section is open."
          footer={
            recordingGlobal ? (
              <p role="status" className="shortcuts__status">
                Press a combination with Cmd, Ctrl, or {mac ? 'Option' : 'Alt'}. Press <kbd>Esc</kbd> to cancel.
              </p>
            ) : registrationError !== null ? (
              <p role="alert" className="shortcuts__alert">
                {globalText} could not be registered. Another app may use it, or this desktop does not support global
                shortcuts. Choose a different combination.
              </p>
            ) : null
          }
        >
          <ShortcutRow
            label={SHOW_BRAMBIX}
            description="Opens Brambix with the command palette. Press it again to hide Brambix."
          >
            <RecordButton
              label={SHOW_BRAMBIX}
              active={recordingGlobal}
              text={globalText}
              disabled={!globalSetting.enabled}
              onClick={() => toggleRecording({ kind: 'global' })}
            />
            <SettingSwitch
              aria-label="Use the Show Brambix shortcut"
              checked={globalSetting.enabled}
              onCheckedChange={(enabled) => {
                if (!enabled && recordingGlobal) setRecording(null);
                setGlobalShortcutSetting({ ...globalSetting, enabled });
              }}
            />
            <button
              type="button"
              className="settings-button settings-button--small"
              aria-label={`Reset ${SHOW_BRAMBIX}`}
              onClick={() => {
                if (recordingGlobal) setRecording(null);
                resetGlobalShortcut();
              }}
            >
              Reset
            </button>
          </ShortcutRow>
        </ShortcutGroup>
      )}

      <ShortcutGroup title="General" description="Core app actions available from anywhere in the app.">
        {actionRows('general')}
      </ShortcutGroup>
      <ShortcutGroup title="Favorites" description="Favorite shortcuts follow the current order in your favorites list.">
        {actionRows('favorites')}
      </ShortcutGroup>
      <ShortcutGroup title="Tabs" description="These shortcuts are fixed. They work when a tool tab is open.">
        {fixedTabRows(mac).map((row) => (
          <ShortcutRow key={row.label} label={row.label} description={row.description}>
            <kbd className="shortcut-keys">{row.keys}</kbd>
          </ShortcutRow>
        ))}
      </ShortcutGroup>
    </div>
  );
}

function ShortcutGroup(props: { title: string; description: string; children: ReactNode; footer?: ReactNode }) {
  return (
    <section className="shortcut-group" aria-label={props.title}>
      <h4 className="shortcut-group__title">{props.title}</h4>
      <p className="shortcut-group__description">{props.description}</p>
      <div className="setting-group__rows">{props.children}</div>
      {props.footer}
    </section>
  );
}

function ShortcutRow(props: { label: string; description: string; children: ReactNode }) {
  return (
    <div className="shortcut-row">
      <div className="shortcut-row__text">
        <div className="shortcut-row__label">{props.label}</div>
        <div className="setting-row__description">{props.description}</div>
      </div>
      <div className="shortcut-row__controls">{props.children}</div>
    </div>
  );
}

interface RecordButtonProps {
  label: string;
  active: boolean;
  text: string;
  disabled?: boolean;
  onClick: () => void;
}

function RecordButton({ label, active, text, disabled, onClick }: RecordButtonProps) {
  return (
    <button
      type="button"
      className="record-button"
      // Each name carries the button's visible text, so it can be said to speech control.
      aria-label={active ? `Press keys for ${label}, or click to cancel` : `Record ${label}, ${text}`}
      aria-pressed={active}
      disabled={disabled}
      onClick={onClick}
    >
      {active ? 'Press keys…' : text}
    </button>
  );
}
