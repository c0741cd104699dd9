import { describe, expect, it } from 'vitest';
import {
  acceleratorText,
  DEFAULT_GLOBAL_SHORTCUT,
  globalDisplayText,
  globalSettingFromPress,
  parseGlobalShortcut,
  type GlobalShortcutSetting,
} from './globalShortcut';
import { codePress as press, held } from './testPresses';

const setting = (code: string, mods: Partial<GlobalShortcutSetting> = {}): GlobalShortcutSetting => ({
  enabled: true,
  code,
  ...held(),
  ...mods,
});

describe('global shortcut texts', () => {
  it.each([
    [DEFAULT_GLOBAL_SHORTCUT, 'linux', 'Ctrl+Shift+Space', 'Control+Shift+Space'],
    [DEFAULT_GLOBAL_SHORTCUT, 'darwin', 'Ctrl+Shift+Space', 'Control+Shift+Space'],
    [setting('KeyK', { ctrl: true, shift: true }), 'linux', 'Ctrl+Shift+K', 'Control+Shift+KeyK'],
    [setting('KeyK', { meta: true, alt: true }), 'darwin', 'Cmd+Option+K', 'Command+Alt+KeyK'],
    [setting('KeyK', { meta: true, alt: true }), 'linux', 'Win+Alt+K', 'Super+Alt+KeyK'],
    [setting('Digit1', { alt: true }), null, 'Alt+1', 'Alt+Digit1'],
    [setting('Numpad5', { ctrl: true }), null, 'Ctrl+Num 5', 'Control+Numpad5'],
    [setting('F5'), null, 'F5', 'F5'],
    [setting('Backslash', { ctrl: true }), null, 'Ctrl+\\', 'Control+Backslash'],
    [setting('ArrowLeft', { ctrl: true }), null, 'Ctrl+←', 'Control+ArrowLeft'],
    [setting('Escape', { alt: true }), null, 'Alt+Esc', 'Alt+Escape'],
  ])('%j on %s: display %s, accelerator %s', (value, platform, display, accelerator) => {
    expect(globalDisplayText(value, platform)).toBe(display);
    expect(acceleratorText(value, platform)).toBe(accelerator);
  });

  it('has no accelerator while off or without a key, and reads "Not set" without a setting', () => {
    expect(acceleratorText({ ...DEFAULT_GLOBAL_SHORTCUT, enabled: false }, 'linux')).toBeNull();
    expect(acceleratorText(setting('', { ctrl: true }), 'linux')).toBeNull();
    expect(globalDisplayText(null, 'linux')).toBe('Not set');
  });
});

describe('recording the global shortcut', () => {
  it.each([
    ['Shift+A', press('KeyA', { shift: true }), null],
    ['A alone', press('KeyA'), null],
    ['a modifier key', press('ControlLeft', { ctrl: true }), null],
    ['Caps Lock with Ctrl', press('CapsLock', { ctrl: true }), null],
    ['no code', press('', { ctrl: true }), null],
    ['F8 alone', press('F8'), setting('F8')],
    ['F12 with Shift', press('F12', { shift: true }), setting('F12', { shift: true })],
    ['Ctrl+Shift+K', press('KeyK', { ctrl: true, shift: true }), setting('KeyK', { ctrl: true, shift: true })],
    ['Alt+1', press('Digit1', { alt: true }), setting('Digit1', { alt: true })],
    ['Meta+Space', press('Space', { meta: true }), setting('Space', { meta: true })],
  ])('%s', (_name, event, expected) => {
    expect(globalSettingFromPress(event)).toEqual(expected);
  });
});

describe('reading the stored global shortcut', () => {
  it.each([
    ['missing', null, DEFAULT_GLOBAL_SHORTCUT],
    ['not JSON', 'nope', DEFAULT_GLOBAL_SHORTCUT],
    ['an array', '[]', DEFAULT_GLOBAL_SHORTCUT],
    ['no code', '{"enabled":true}', DEFAULT_GLOBAL_SHORTCUT],
    ['enabled not a flag', '{"enabled":"true","code":"KeyK"}', DEFAULT_GLOBAL_SHORTCUT],
    ['off, other fields default', '{"enabled":false,"code":"Space"}', { ...DEFAULT_GLOBAL_SHORTCUT, enabled: false }],
    [
      'full record',
      '{"enabled":true,"code":"KeyJ","meta":true,"ctrl":false,"alt":true,"shift":false}',
      setting('KeyJ', { meta: true, alt: true }),
    ],
  ])('%s', (_name, text, expected) => {
    expect(parseGlobalShortcut(text)).toEqual(expected);
  });
});
