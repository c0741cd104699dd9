import { displayModifierNames, modifiersOfPress, shortcutText, type ModifierFlags } from './modifiers';
import { isMacPlatform } from './platform';

/** The system-wide shortcut that shows the window with the palette. */
export interface GlobalShortcutSetting extends ModifierFlags {
  enabled: boolean;
  /** The physical key code of the keyboard event: "Space", "KeyK", "Digit1", "F5", ... */
  code: string;
}

export const DEFAULT_GLOBAL_SHORTCUT: GlobalShortcutSetting = {
  enabled: true,
  code: 'Space',
  meta: false,
  ctrl: true,
  alt: false,
  shift: true,
};

export type CodePress = Pick<KeyboardEvent, 'code' | 'metaKey' | 'ctrlKey' | 'altKey' | 'shiftKey'>;

/** The defaults overlaid with a stored object that has a text code and a flag for enabled. */
export function parseGlobalShortcut(text: string | null): GlobalShortcutSetting {
  if (text === null) return DEFAULT_GLOBAL_SHORTCUT;
  let stored: unknown;
  try {
    stored = JSON.parse(text);
  } catch {
    return DEFAULT_GLOBAL_SHORTCUT;
  }
  if (typeof stored !== 'object' || stored === null || Array.isArray(stored)) {
    return DEFAULT_GLOBAL_SHORTCUT;
  }
  const record = stored as Record<string, unknown>;
  if (typeof record.code !== 'string' || typeof record.enabled !== 'boolean') {
    return DEFAULT_GLOBAL_SHORTCUT;
  }
  const flag = (name: 'meta' | 'ctrl' | 'alt' | 'shift') =>
    typeof record[name] === 'boolean' ? record[name] : DEFAULT_GLOBAL_SHORTCUT[name];
  return {
    enabled: record.enabled,
    code: record.code,
    meta: flag('meta'),
    ctrl: flag('ctrl'),
    alt: flag('alt'),
    shift: flag('shift'),
  };
}

const CODE_NAMES: Readonly<Record<string, string>> = {
  Space: 'Space',
  Comma: ',',
  Period: '.',
  Slash: '/',
  Backslash: '\\',
  Semicolon: ';',
  Quote: "'",
  BracketLeft: '[',
  BracketRight: ']',
  Minus: '-',
  Equal: '=',
  Backquote: '`',
  ArrowUp: '↑',
  ArrowDown: '↓',
  ArrowLeft: '←',
  ArrowRight: '→',
  Enter: 'Enter',
  Escape: 'Esc',
  Tab: 'Tab',
};

function codeDisplayName(code: string): string {
  const named = CODE_NAMES[code];
  if (named !== undefined) return named;
  if (code.startsWith('Key')) return code.slice(3);
  if (code.startsWith('Digit')) return code.slice(5);
  if (code.startsWith('Numpad')) return 'Num ' + code.slice(6);
  return code;
}

export function globalDisplayText(
  setting: GlobalShortcutSetting | null,
  platform: string | null,
): string {
  if (!setting) return 'Not set';
  return shortcutText(setting, displayModifierNames(isMacPlatform(platform), 'Win'), codeDisplayName(setting.code));
}

/** The text the host parses, or null when the shortcut is off or has no key. */
export function acceleratorText(setting: GlobalShortcutSetting, platform: string | null): string | null {
  if (!setting.enabled || !setting.code) return null;
  const meta = isMacPlatform(platform) ? 'Command' : 'Super';
  return shortcutText(setting, { meta, ctrl: 'Control', alt: 'Alt', shift: 'Shift' }, setting.code);
}

const MODIFIER_CODES = new Set([
  'MetaLeft',
  'MetaRight',
  'ControlLeft',
  'ControlRight',
  'AltLeft',
  'AltRight',
  'ShiftLeft',
  'ShiftRight',
  'CapsLock',
  'Fn',
]);

/**
 * The setting a press records, or null when the press is not a usable combination: a
 * modifier key itself, or a key without Cmd/Meta, Ctrl or Alt (Shift alone is not enough)
 * unless it is a function key.
 */
export function globalSettingFromPress(event: CodePress): GlobalShortcutSetting | null {
  const { code } = event;
  if (!code || MODIFIER_CODES.has(code)) return null;
  const functionKey = /^F\d{1,2}$/.test(code);
  if (!functionKey && !event.metaKey && !event.ctrlKey && !event.altKey) return null;
  return { enabled: true, code, ...modifiersOfPress(event) };
}
