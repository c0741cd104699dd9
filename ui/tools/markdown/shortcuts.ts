import type { FormatCommand } from './editing/commands';

export type ShortcutCommand = FormatCommand | 'undo' | 'redo';

interface KeyPress {
  key: string;
  ctrlKey: boolean;
  metaKey: boolean;
  shiftKey: boolean;
  altKey: boolean;
}

/** The command a key press asks for; the primary modifier is ⌘ on macOS and Ctrl elsewhere, never with Alt. */
export function shortcutCommand(press: KeyPress, mac: boolean): ShortcutCommand | null {
  const primary = mac ? press.metaKey && !press.ctrlKey : press.ctrlKey && !press.metaKey;
  if (!primary || press.altKey) return null;
  const key = press.key.toLowerCase();
  if (press.shiftKey) return key === 'z' ? 'redo' : key === 'x' ? 'strikethrough' : null;
  const plain: Record<string, ShortcutCommand> = { z: 'undo', b: 'bold', i: 'italic', e: 'code', k: 'link' };
  if (key === 'y' && !mac) return 'redo';
  return plain[key] ?? null;
}

const KEYS: Partial<Record<ShortcutCommand, { key: string; shift?: boolean }>> = {
  undo: { key: 'Z' },
  bold: { key: 'B' },
  italic: { key: 'I' },
  strikethrough: { key: 'X', shift: true },
  code: { key: 'E' },
  link: { key: 'K' },
};

/** A button's tooltip: its label with the shortcut in the platform's writing. */
export function tooltip(label: string, command: ShortcutCommand, mac: boolean): string {
  const shortcut = command === 'redo' ? (mac ? { key: 'Z', shift: true } : { key: 'Y' }) : KEYS[command];
  if (!shortcut) return label;
  const text = mac ? `${shortcut.shift ? '⇧' : ''}⌘${shortcut.key}` : `${shortcut.shift ? 'Shift+' : ''}Ctrl+${shortcut.key}`;
  return `${label} (${text})`;
}
