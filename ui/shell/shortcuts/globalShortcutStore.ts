import { useEffect, useSyncExternalStore } from 'react';
import { getHostBridge } from '../../bridge/hostBridge';
import { createChangeListeners } from '../../lib/changeListeners';
import { readStored, writeStored } from '../../lib/storage';
import {
  acceleratorText,
  DEFAULT_GLOBAL_SHORTCUT,
  parseGlobalShortcut,
  type GlobalShortcutSetting,
} from './globalShortcut';

export const GLOBAL_SHORTCUT_KEY = 'brambix-global-shortcut-v1';

interface GlobalShortcutState {
  setting: GlobalShortcutSetting;
  /** The host's answer to the last registration made while the Shortcuts section was closed. */
  registrationError: string | null;
  /** While the Shortcuts section is shown the shortcut is withdrawn, so it can be recorded. */
  sectionVisible: boolean;
}

let state: GlobalShortcutState | null = null;
const { subscribe, notify } = createChangeListeners();

function current(): GlobalShortcutState {
  state ??= {
    setting: parseGlobalShortcut(readStored(GLOBAL_SHORTCUT_KEY)),
    registrationError: null,
    sectionVisible: false,
  };
  return state;
}

function update(change: Partial<GlobalShortcutState>): void {
  state = { ...current(), ...change };
  notify();
}

export function useGlobalShortcutState(): GlobalShortcutState {
  return useSyncExternalStore(subscribe, current);
}

export function getGlobalShortcut(): GlobalShortcutSetting {
  return current().setting;
}

/**
 * Stores a new setting. The registration error belonged to the old combination, so it is
 * dropped here rather than shown under the new one until the next registration answers.
 */
export function setGlobalShortcutSetting(setting: GlobalShortcutSetting): void {
  update({ setting, registrationError: null });
  writeStored(GLOBAL_SHORTCUT_KEY, JSON.stringify(setting));
}

export function resetGlobalShortcut(): void {
  setGlobalShortcutSetting(DEFAULT_GLOBAL_SHORTCUT);
}

export function setShortcutsSectionVisible(sectionVisible: boolean): void {
  if (current().sectionVisible !== sectionVisible) update({ sectionVisible });
}

let latestCall = 0;

/**
 * Keeps the host's system-wide shortcut in step with the setting: registered while the
 * Shortcuts section is closed, withdrawn while it is shown. Mount once, in the shell.
 */
export function useGlobalShortcutRegistration(): void {
  const { setting, sectionVisible } = useGlobalShortcutState();
  useEffect(() => {
    const bridge = getHostBridge();
    if (typeof bridge?.setGlobalShortcut !== 'function') return;
    const call = ++latestCall;
    const accelerator = sectionVisible ? null : acceleratorText(setting, bridge.platform);
    void bridge.setGlobalShortcut(accelerator).then((answer) => {
      // Only the newest call speaks, and a withdrawal says nothing about the combination.
      if (call === latestCall && !sectionVisible) update({ registrationError: answer ?? null });
    });
  }, [setting, sectionVisible]);
}
