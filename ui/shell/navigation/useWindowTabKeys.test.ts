import { describe, expect, it } from 'vitest';
import { windowTabKey } from './useWindowTabKeys';

const press = (key: string, mods: string[] = []) => ({
  key,
  metaKey: mods.includes('meta'),
  ctrlKey: mods.includes('ctrl'),
  altKey: mods.includes('alt'),
  shiftKey: mods.includes('shift'),
});

describe('windowTabKey', () => {
  it.each([
    [press('w', ['meta']), true, 'close'],
    [press('W', ['meta']), true, 'close'],
    [press('w', ['ctrl']), true, null],
    [press('w', ['ctrl']), false, 'close'],
    [press('w', ['meta']), false, null],
    [press('w', ['ctrl', 'shift']), false, null],
    [press('w', ['ctrl', 'alt']), false, null],
    [press('Tab', ['ctrl']), true, 'next'],
    [press('Tab', ['ctrl', 'shift']), false, 'previous'],
    [press('Tab', ['ctrl', 'alt']), false, null],
    [press('Tab'), false, null],
  ] as const)('%o on a Mac %s gives %s', (event, mac, expected) => {
    expect(windowTabKey(event, mac)).toBe(expected);
  });
});
