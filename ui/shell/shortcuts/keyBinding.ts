import type { ShortcutActionId } from './actions';
import { shortcutActions } from './actions';
import { displayModifierNames, modifiersOfPress, shortcutText, type ModifierFlags, type ModifierNames } from './modifiers';
import { isMacPlatform } from './platform';

export interface KeyBinding extends ModifierFlags {
  /** The key value in lower case; the space bar is "space". */
  key: string;
}

export type KeyBindings = Readonly<Record<ShortcutActionId, KeyBinding | null>>;

/** The parts of a keyboard event a binding is compared with. */
export type KeyPress = Pick<KeyboardEvent, 'key' | 'metaKey' | 'ctrlKey' | 'altKey' | 'shiftKey'>;

/** A pressed key's value as bindings store it. */
export function normalizeKey(key: string): string {
  return key === ' ' ? 'space' : key.toLowerCase();
}

export function bindingFromPress(event: KeyPress): KeyBinding {
  return { key: normalizeKey(event.key), ...modifiersOfPress(event) };
}

const CANONICAL_NAMES: ModifierNames = { meta: 'meta', ctrl: 'ctrl', alt: 'alt', shift: 'shift' };

/** The form used for every comparison, e.g. "meta+shift+k". */
export function canonicalForm(binding: KeyBinding): string {
  return shortcutText(binding, CANONICAL_NAMES, binding.key);
}

export function bindingMatches(binding: KeyBinding | null, event: KeyPress): boolean {
  return binding !== null && canonicalForm(binding) === canonicalForm(bindingFromPress(event));
}

export function defaultBindings(platform: string | null): KeyBindings {
  const primary = (key: string): KeyBinding => {
    const mac = isMacPlatform(platform);
    return { key, meta: mac, ctrl: !mac, alt: false, shift: false };
  };
  return {
    'open-command-palette': primary('k'),
    'go-home': null,
    'toggle-sidebar': null,
    'open-settings': primary(','),
    'open-favorite-1': primary('1'),
    'open-favorite-2': primary('2'),
    'open-favorite-3': primary('3'),
    'open-favorite-4': primary('4'),
    'open-favorite-5': primary('5'),
  };
}

const RESERVED_EVERYWHERE = ['ctrl+r', 'ctrl+l', 'alt+f4'];
const RESERVED_ON_MAC = ['meta+q', 'meta+w', 'meta+r', 'meta+l'];

export function isReserved(binding: KeyBinding, platform: string | null): boolean {
  const form = canonicalForm(binding);
  return (
    RESERVED_EVERYWHERE.includes(form) || (isMacPlatform(platform) && RESERVED_ON_MAC.includes(form))
  );
}

const KEY_NAMES: Readonly<Record<string, string>> = {
  escape: 'Esc',
  enter: 'Enter',
  ' ': 'Space',
  space: 'Space',
  arrowup: 'Up',
  arrowdown: 'Down',
  arrowleft: 'Left',
  arrowright: 'Right',
  '/': '/',
  ',': ',',
  '.': '.',
};

export function bindingDisplayText(binding: KeyBinding | null, platform: string | null): string {
  if (!binding) return 'Unassigned';
  const key = KEY_NAMES[binding.key] ?? binding.key.toUpperCase();
  return shortcutText(binding, displayModifierNames(isMacPlatform(platform), 'Meta'), key);
}

/** The action (other than `except`) whose binding has the same canonical form, if any. */
export function conflictingAction(
  bindings: KeyBindings,
  binding: KeyBinding,
  except: ShortcutActionId,
): ShortcutActionId | null {
  const form = canonicalForm(binding);
  const other = shortcutActions.find(({ id }) => {
    const bound = bindings[id];
    return id !== except && bound !== null && canonicalForm(bound) === form;
  });
  return other?.id ?? null;
}
