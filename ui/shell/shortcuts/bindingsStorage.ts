import { readStored, writeStored } from '../../lib/storage';
import { shortcutActions } from './actions';
import { defaultBindings, type KeyBinding, type KeyBindings } from './keyBinding';

export const SHORTCUTS_KEY = 'brambix-shortcuts-v1';
const LOAD_FAILED = 'Failed to load shortcut bindings:';

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/**
 * A stored binding is taken as it is, except that a value without a text key cannot be shown
 * or matched and so counts as unassigned, and flags that are not booleans count as not held.
 */
function storedBinding(value: unknown): KeyBinding | null {
  if (!isRecord(value) || typeof value.key !== 'string' || value.key === '') return null;
  return {
    key: value.key,
    meta: value.meta === true,
    ctrl: value.ctrl === true,
    alt: value.alt === true,
    shift: value.shift === true,
  };
}

/** The platform's defaults, overlaid with every action the stored object names. */
export function parseBindings(text: string | null, platform: string | null): KeyBindings {
  const bindings: Record<string, KeyBinding | null> = { ...defaultBindings(platform) };
  if (text === null) return bindings as KeyBindings;
  try {
    const stored: unknown = JSON.parse(text);
    if (!isRecord(stored)) throw new Error('The stored shortcut bindings are not an object');
    for (const { id } of shortcutActions) {
      if (Object.hasOwn(stored, id)) bindings[id] = storedBinding(stored[id]);
    }
  } catch (error) {
    console.error(LOAD_FAILED, error);
    return defaultBindings(platform);
  }
  return bindings as KeyBindings;
}

export function readBindings(platform: string | null): KeyBindings {
  return parseBindings(readStored(SHORTCUTS_KEY, LOAD_FAILED), platform);
}

export function writeBindings(bindings: KeyBindings): void {
  writeStored(SHORTCUTS_KEY, JSON.stringify(bindings), 'Failed to save shortcut bindings:');
}
