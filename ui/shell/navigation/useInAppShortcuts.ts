import { useEffect, useRef } from 'react';
import { bindingMatches, shortcutActions, type KeyBindings, type ShortcutActionId } from '../shortcuts';

/** Presses aimed at something the user types into are left to it. */
export function isTextEntryTarget(target: EventTarget | null): boolean {
  if (!(target instanceof HTMLElement)) return false;
  if (target.isContentEditable) return true;
  if (target instanceof HTMLTextAreaElement || target instanceof HTMLSelectElement) return true;
  if (target instanceof HTMLInputElement) {
    return !['button', 'checkbox', 'radio', 'range', 'color', 'file', 'submit', 'reset', 'image'].includes(target.type);
  }
  return false;
}

/** The first action, in table order, whose binding matches the press. */
export function matchingAction(bindings: KeyBindings, event: KeyboardEvent): ShortcutActionId | null {
  for (const action of shortcutActions) {
    if (bindingMatches(bindings[action.id], event)) return action.id;
  }
  return null;
}

/**
 * Runs the in-app action whose binding matches a key press anywhere in the window, while no
 * overlay is open and the press is not typing; a matched press is consumed.
 */
export function useInAppShortcuts(enabled: boolean, bindings: KeyBindings, run: (action: ShortcutActionId) => void): void {
  const latest = useRef({ bindings, run });
  latest.current = { bindings, run };

  useEffect(() => {
    if (!enabled) return;
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.defaultPrevented || event.isComposing || isTextEntryTarget(event.target)) return;
      const action = matchingAction(latest.current.bindings, event);
      if (!action) return;
      event.preventDefault();
      event.stopPropagation();
      latest.current.run(action);
    };
    window.addEventListener('keydown', onKeyDown);
    return () => window.removeEventListener('keydown', onKeyDown);
  }, [enabled]);
}
