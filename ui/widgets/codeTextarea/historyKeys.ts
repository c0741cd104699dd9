export type HistoryCommand = 'undo' | 'redo';

interface KeyPress {
  key: string;
  ctrlKey: boolean;
  metaKey: boolean;
  altKey: boolean;
  shiftKey: boolean;
}

/**
 * The undo or redo command a key press asks for: Cmd+Z / Cmd+Shift+Z with Command-key
 * conventions, Ctrl+Z / Ctrl+Shift+Z / Ctrl+Y elsewhere. The other platform's primary
 * modifier and Alt must not be held.
 */
export function historyCommandForKey(press: KeyPress, mac: boolean): HistoryCommand | null {
  if (press.altKey) return null;
  const primary = mac ? press.metaKey && !press.ctrlKey : press.ctrlKey && !press.metaKey;
  if (!primary) return null;
  const key = press.key.toLowerCase();
  if (key === 'z') return press.shiftKey ? 'redo' : 'undo';
  if (key === 'y' && !mac && !press.shiftKey) return 'redo';
  return null;
}
