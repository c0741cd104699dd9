import { describe, expect, it } from 'vitest';
import {
  bindingDisplayText,
  bindingMatches,
  canonicalForm,
  defaultBindings,
  isReserved,
  type KeyBinding,
} from './keyBinding';
import { held, keyPress as press } from './testPresses';

const bind = (key: string, mods: Partial<Omit<KeyBinding, 'key'>> = {}): KeyBinding => ({ key, ...held(mods) });

describe('binding display text', () => {
  it.each([
    [null, 'darwin', 'Unassigned'],
    [bind('k', { meta: true }), 'darwin', 'Cmd+K'],
    [bind('k', { ctrl: true }), 'linux', 'Ctrl+K'],
    [bind(',', { meta: true }), 'darwin', 'Cmd+,'],
    [bind('k', { meta: true, ctrl: true, alt: true, shift: true }), 'darwin', 'Cmd+Ctrl+Option+Shift+K'],
    [bind('k', { meta: true, alt: true }), null, 'Meta+Alt+K'],
    [bind('escape'), null, 'Esc'],
    [bind('enter', { shift: true }), null, 'Shift+Enter'],
    [bind('space', { ctrl: true }), null, 'Ctrl+Space'],
    [bind(' '), null, 'Space'],
    [bind('arrowup'), null, 'Up'],
    [bind('arrowdown'), null, 'Down'],
    [bind('arrowleft'), null, 'Left'],
    [bind('arrowright'), null, 'Right'],
    [bind('/'), null, '/'],
    [bind('.', { alt: true }), 'darwin', 'Option+.'],
    [bind('f5'), null, 'F5'],
    [bind('g'), null, 'G'],
  ])('%j on %s reads %s', (binding, platform, text) => {
    expect(bindingDisplayText(binding, platform)).toBe(text);
  });
});

describe('canonical form and matching', () => {
  it('orders modifiers meta, ctrl, alt, shift before the key', () => {
    expect(canonicalForm(bind('k', { shift: true, meta: true }))).toBe('meta+shift+k');
    expect(canonicalForm(bind('x', { shift: true, alt: true, ctrl: true, meta: true }))).toBe(
      'meta+ctrl+alt+shift+x',
    );
  });

  it.each([
    ['same key and modifiers', bind('k', { ctrl: true }), press('k', { ctrl: true }), true],
    ['letter pressed with caps', bind('k', { ctrl: true, shift: true }), press('K', { ctrl: true, shift: true }), true],
    ['space bar', bind('space', { ctrl: true }), press(' ', { ctrl: true }), true],
    ['extra modifier held', bind('k', { ctrl: true }), press('k', { ctrl: true, shift: true }), false],
    ['modifier missing', bind('k', { ctrl: true }), press('k'), false],
    ['other modifier', bind('k', { ctrl: true }), press('k', { meta: true }), false],
    ['unassigned', null, press('k', { ctrl: true }), false],
  ])('%s', (_name, binding, event, matches) => {
    expect(bindingMatches(binding, event)).toBe(matches);
  });
});

describe('defaults and reserved combinations', () => {
  it('use Cmd on macOS and Ctrl elsewhere as the primary modifier', () => {
    expect(defaultBindings('darwin')['open-command-palette']).toEqual(bind('k', { meta: true }));
    expect(defaultBindings('linux')['open-settings']).toEqual(bind(',', { ctrl: true }));
    expect(defaultBindings(null)['open-favorite-5']).toEqual(bind('5', { ctrl: true }));
    expect(defaultBindings('darwin')['go-home']).toBeNull();
    expect(defaultBindings('darwin')['toggle-sidebar']).toBeNull();
  });

  it.each([
    [bind('q', { meta: true }), 'darwin', true],
    [bind('q', { meta: true, shift: true }), 'darwin', false],
    [bind('w', { meta: true }), 'darwin', true],
    [bind('q', { meta: true }), 'linux', false],
    [bind('r', { ctrl: true }), 'linux', true],
    [bind('r', { ctrl: true }), 'darwin', true],
    [bind('l', { ctrl: true }), null, true],
    [bind('f4', { alt: true }), null, true],
    [bind('f4', { alt: true, shift: true }), null, false],
  ])('%j on %s reserved: %s', (binding, platform, reserved) => {
    expect(isReserved(binding, platform)).toBe(reserved);
  });
});
