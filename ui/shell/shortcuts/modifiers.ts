/** The modifier keys a shortcut holds, for bindings and the global shortcut alike. */
export interface ModifierFlags {
  meta: boolean;
  ctrl: boolean;
  alt: boolean;
  shift: boolean;
}

/** What each modifier is called in one kind of text. */
export type ModifierNames = Readonly<Record<keyof ModifierFlags, string>>;

const ORDER: readonly (keyof ModifierFlags)[] = ['meta', 'ctrl', 'alt', 'shift'];

/** The held modifiers' names, always in the order meta, ctrl, alt, shift, then the key, joined by "+". */
export function shortcutText(flags: ModifierFlags, names: ModifierNames, key: string): string {
  return [...ORDER.filter((name) => flags[name]).map((name) => names[name]), key].join('+');
}

/**
 * The names people read: Cmd and Option where Command-key conventions apply; elsewhere the meta key
 * is called what the caller passes, since the texts in different places name it differently.
 */
export function displayModifierNames(mac: boolean, metaElsewhere: string): ModifierNames {
  return mac
    ? { meta: 'Cmd', ctrl: 'Ctrl', alt: 'Option', shift: 'Shift' }
    : { meta: metaElsewhere, ctrl: 'Ctrl', alt: 'Alt', shift: 'Shift' };
}

/** The parts of a keyboard event that say which modifiers it held. */
export type ModifierPress = Pick<KeyboardEvent, 'metaKey' | 'ctrlKey' | 'altKey' | 'shiftKey'>;

export function modifiersOfPress(event: ModifierPress): ModifierFlags {
  return { meta: event.metaKey, ctrl: event.ctrlKey, alt: event.altKey, shift: event.shiftKey };
}
