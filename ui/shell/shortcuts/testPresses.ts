// Keyboard events and modifier sets for the shortcut tests: every modifier is up unless named.
import type { ModifierFlags, ModifierPress } from './modifiers';

type Held = Partial<ModifierFlags>;

/** Modifier flags with only the named ones held. */
export const held = (mods: Held = {}): ModifierFlags => ({ meta: false, ctrl: false, alt: false, shift: false, ...mods });

function eventModifiers(mods: Held): ModifierPress {
  const { meta, ctrl, alt, shift } = held(mods);
  return { metaKey: meta, ctrlKey: ctrl, altKey: alt, shiftKey: shift };
}

/** A press by key value, as in-app bindings read it. */
export const keyPress = (key: string, mods: Held = {}) => ({ key, ...eventModifiers(mods) });

/** A press by physical key code, as the global shortcut reads it. */
export const codePress = (code: string, mods: Held = {}) => ({ code, ...eventModifiers(mods) });
