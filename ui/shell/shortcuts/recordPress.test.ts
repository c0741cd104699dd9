import { describe, expect, it } from 'vitest';
import { defaultBindings } from './keyBinding';
import { recordInAppPress, RESERVED_MESSAGE } from './recordPress';
import { keyPress as press } from './testPresses';

const mac = defaultBindings('darwin');

describe('recording an in-app binding', () => {
  it('cancels on Escape and ignores a modifier pressed alone', () => {
    expect(recordInAppPress('go-home', press('Escape'), mac, 'darwin')).toEqual({ kind: 'cancel' });
    for (const key of ['Meta', 'Control', 'Shift', 'Alt']) {
      expect(recordInAppPress('go-home', press(key, { shift: key === 'Shift' }), mac, 'darwin')).toEqual({
        kind: 'ignore',
      });
    }
  });

  it('refuses reserved combinations by their canonical form', () => {
    expect(recordInAppPress('go-home', press('q', { meta: true }), mac, 'darwin')).toEqual({
      kind: 'refuse',
      message: RESERVED_MESSAGE,
    });
    expect(recordInAppPress('go-home', press('Q', { meta: true, shift: true }), mac, 'darwin')).toEqual({
      kind: 'assign',
      binding: { key: 'q', meta: true, ctrl: false, alt: false, shift: true },
    });
    expect(recordInAppPress('go-home', press('q', { meta: true }), defaultBindings('linux'), 'linux').kind).toBe(
      'assign',
    );
  });

  it('refuses a combination another action holds, naming that action', () => {
    expect(recordInAppPress('go-home', press('k', { meta: true }), mac, 'darwin')).toEqual({
      kind: 'refuse',
      message: 'That shortcut is already assigned to Open Command Palette.',
    });
    expect(recordInAppPress('open-command-palette', press('k', { meta: true }), mac, 'darwin').kind).toBe('assign');
  });

  it('accepts a single key and the space bar, and unassigned actions never conflict', () => {
    const bindings = { ...mac, 'open-favorite-1': null };
    expect(recordInAppPress('toggle-sidebar', press('g'), bindings, 'darwin')).toEqual({
      kind: 'assign',
      binding: { key: 'g', meta: false, ctrl: false, alt: false, shift: false },
    });
    expect(recordInAppPress('go-home', press(' ', { ctrl: true }), bindings, 'darwin')).toMatchObject({
      kind: 'assign',
      binding: { key: 'space', ctrl: true },
    });
  });
});
