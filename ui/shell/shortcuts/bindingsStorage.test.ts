// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { parseBindings, readBindings, writeBindings } from './bindingsStorage';
import { defaultBindings } from './keyBinding';

afterEach(() => vi.restoreAllMocks());

describe('reading stored bindings', () => {
  it('keeps the defaults for actions the stored object does not name', () => {
    const stored = {
      'go-home': { key: 'h', meta: false, ctrl: true, alt: false, shift: true },
      'open-command-palette': null,
      'not-an-action': { key: 'x', meta: true, ctrl: false, alt: false, shift: false },
    };
    const bindings = parseBindings(JSON.stringify(stored), 'darwin');
    expect(bindings['go-home']).toEqual(stored['go-home']);
    expect(bindings['open-command-palette']).toBeNull();
    expect(bindings['toggle-sidebar']).toBeNull();
    expect(bindings['open-settings']).toEqual(defaultBindings('darwin')['open-settings']);
    expect(Object.keys(bindings)).not.toContain('not-an-action');
  });

  it('treats a stored value without a usable key as unassigned', () => {
    const bindings = parseBindings(JSON.stringify({ 'open-settings': { ctrl: true }, 'go-home': 5 }), 'linux');
    expect(bindings['open-settings']).toBeNull();
    expect(bindings['go-home']).toBeNull();
  });

  it.each([
    ['missing', null, false],
    ['not JSON', '{oops', true],
    ['an array', '[1,2]', true],
    ['a number', '7', true],
  ])('%s gives the defaults', (_name, text, logged) => {
    const log = vi.spyOn(console, 'error').mockImplementation(() => {});
    expect(parseBindings(text, 'linux')).toEqual(defaultBindings('linux'));
    if (logged) expect(log).toHaveBeenCalledWith('Failed to load shortcut bindings:', expect.anything());
    else expect(log).not.toHaveBeenCalled();
  });
});

describe('a store that refuses access', () => {
  it('reads as the defaults and logs both the failed read and the failed write', () => {
    vi.spyOn(Storage.prototype, 'getItem').mockImplementation(() => {
      throw new Error('denied');
    });
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new Error('denied');
    });
    const log = vi.spyOn(console, 'error').mockImplementation(() => {});
    expect(readBindings('linux')).toEqual(defaultBindings('linux'));
    writeBindings(defaultBindings('linux'));
    expect(log.mock.calls.map((call) => call[0])).toEqual([
      'Failed to load shortcut bindings:',
      'Failed to save shortcut bindings:',
    ]);
  });
});
