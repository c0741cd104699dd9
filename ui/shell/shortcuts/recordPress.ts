import { findShortcutAction, type ShortcutActionId } from './actions';
import {
  bindingFromPress,
  conflictingAction,
  isReserved,
  type KeyBinding,
  type KeyBindings,
  type KeyPress,
} from './keyBinding';

export type RecordOutcome =
  | { kind: 'cancel' }
  | { kind: 'ignore' }
  | { kind: 'refuse'; message: string }
  | { kind: 'assign'; binding: KeyBinding };

export const RESERVED_MESSAGE = 'That shortcut is reserved by the app or operating system.';

const MODIFIER_KEYS = new Set(['Meta', 'Control', 'Shift', 'Alt']);

/** What one key press does while an in-app action's binding is being recorded. */
export function recordInAppPress(
  action: ShortcutActionId,
  event: KeyPress,
  bindings: KeyBindings,
  platform: string | null,
): RecordOutcome {
  if (event.key === 'Escape') return { kind: 'cancel' };
  if (MODIFIER_KEYS.has(event.key)) return { kind: 'ignore' };
  const binding = bindingFromPress(event);
  if (isReserved(binding, platform)) return { kind: 'refuse', message: RESERVED_MESSAGE };
  const other = conflictingAction(bindings, binding, action);
  if (other !== null) {
    const label = findShortcutAction(other)?.label ?? other;
    return { kind: 'refuse', message: `That shortcut is already assigned to ${label}.` };
  }
  return { kind: 'assign', binding };
}
