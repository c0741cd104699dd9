import { describe, expect, it } from 'vitest';
import { shortcutCommand, tooltip } from './shortcuts';

const press = (key: string, mods: Partial<Record<'ctrlKey' | 'metaKey' | 'shiftKey' | 'altKey', boolean>> = {}) => ({
  key,
  ctrlKey: false,
  metaKey: false,
  shiftKey: false,
  altKey: false,
  ...mods,
});

describe('shortcuts', () => {
  it.each([
    [press('b', { ctrlKey: true }), false, 'bold'],
    [press('B', { ctrlKey: true }), false, 'bold'],
    [press('b', { metaKey: true }), true, 'bold'],
    [press('b', { metaKey: true }), false, null],
    [press('b', { ctrlKey: true, altKey: true }), false, null],
    [press('X', { ctrlKey: true, shiftKey: true }), false, 'strikethrough'],
    [press('y', { ctrlKey: true }), false, 'redo'],
    [press('y', { metaKey: true }), true, null],
    [press('Z', { metaKey: true, shiftKey: true }), true, 'redo'],
    [press('z', { ctrlKey: true, shiftKey: true }), false, 'redo'],
    [press('z', { ctrlKey: true }), false, 'undo'],
    [press('k', { ctrlKey: true }), false, 'link'],
    [press('e', { ctrlKey: true }), false, 'code'],
    [press('i', { ctrlKey: true }), false, 'italic'],
    [press('q', { ctrlKey: true }), false, null],
  ])('%j on mac %s', (key, mac, command) => {
    expect(shortcutCommand(key, mac)).toBe(command);
  });

  it.each([
    ['Bold', 'bold', false, 'Bold (Ctrl+B)'],
    ['Strikethrough', 'strikethrough', false, 'Strikethrough (Shift+Ctrl+X)'],
    ['Redo', 'redo', false, 'Redo (Ctrl+Y)'],
    ['Bold', 'bold', true, 'Bold (⌘B)'],
    ['Strikethrough', 'strikethrough', true, 'Strikethrough (⇧⌘X)'],
    ['Redo', 'redo', true, 'Redo (⇧⌘Z)'],
    ['Table', 'table', false, 'Table'],
  ] as const)('%s tooltip on mac %s', (label, command, mac, text) => {
    expect(tooltip(label, command, mac)).toBe(text);
  });
});
