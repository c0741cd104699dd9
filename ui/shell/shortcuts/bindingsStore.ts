import { useSyncExternalStore } from 'react';
import type { ShortcutActionId } from './actions';
import { createChangeListeners } from '../../lib/changeListeners';
import { readBindings, writeBindings } from './bindingsStorage';
import { bindingDisplayText, defaultBindings, type KeyBinding, type KeyBindings } from './keyBinding';
import { currentPlatform } from './platform';

// The in-app bindings, read on first use (the platform is known by then) and written in full
// after every change.
let bindings: KeyBindings | null = null;
const { subscribe, notify } = createChangeListeners();

export function getKeyBindings(): KeyBindings {
  bindings ??= readBindings(currentPlatform());
  return bindings;
}

function replaceBindings(next: KeyBindings): void {
  bindings = next;
  writeBindings(next);
  notify();
}

export function useKeyBindings(): KeyBindings {
  return useSyncExternalStore(subscribe, getKeyBindings);
}

export function updateBinding(action: ShortcutActionId, binding: KeyBinding | null): void {
  replaceBindings({ ...getKeyBindings(), [action]: binding });
}

export function resetBinding(action: ShortcutActionId): void {
  updateBinding(action, defaultBindings(currentPlatform())[action]);
}

export function resetAllBindings(): void {
  replaceBindings(defaultBindings(currentPlatform()));
}

/** The display text of an action's current binding on this platform ("Unassigned" when none). */
export function shortcutTextFor(action: ShortcutActionId): string {
  return bindingDisplayText(getKeyBindings()[action], currentPlatform());
}

/** Like shortcutTextFor, but re-renders the caller when the binding changes. */
export function useShortcutText(action: ShortcutActionId): string {
  return bindingDisplayText(useKeyBindings()[action], currentPlatform());
}
