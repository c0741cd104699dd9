import { afterEach, describe, expect, it, vi } from 'vitest';
import { noteOpenedIn, parseToolList, toggleFavoriteIn } from './toolLists';

afterEach(() => vi.restoreAllMocks());

const known = (id: string) => !id.startsWith('gone-');

describe('favorites', () => {
  it('appends in the order added and removes a present id', () => {
    const added = toggleFavoriteIn(['a', 'b'], 'c', known);
    expect(added).toEqual({ outcome: 'added', favorites: ['a', 'b', 'c'] });
    expect(toggleFavoriteIn(added.favorites, 'b', known)).toEqual({ outcome: 'removed', favorites: ['a', 'c'] });
  });

  it('refuses a sixth favorite and leaves the list alone', () => {
    const five = ['a', 'b', 'c', 'd', 'e'];
    expect(toggleFavoriteIn(five, 'f', known)).toEqual({ outcome: 'full', favorites: five });
    expect(toggleFavoriteIn(five, 'c', known).outcome).toBe('removed');
  });

  it('does not count ids that left the catalog towards the limit', () => {
    const list = ['a', 'gone-1', 'b', 'c', 'd'];
    expect(toggleFavoriteIn(list, 'e', known)).toEqual({ outcome: 'added', favorites: [...list, 'e'] });
  });
});

describe('recents', () => {
  it('puts the newest first, drops the older occurrence and keeps six', () => {
    expect(noteOpenedIn(['a', 'b', 'c'], 'b')).toEqual(['b', 'a', 'c']);
    const six = ['f', 'e', 'd', 'c', 'b', 'a'];
    expect(noteOpenedIn(six, 'g')).toEqual(['g', 'f', 'e', 'd', 'c', 'b']);
  });
});

describe('reading a stored list', () => {
  it.each([
    ['missing', null, [], false],
    ['not JSON', '["a",', [], true],
    ['an object', '{"a":1}', [], false],
    ['a text', '"json-viewer"', [], false],
    ['with repeats and non-text entries', '["a", 3, "b", "a", null]', ['a', 'b'], false],
  ])('%s', (_name, text, expected, logged) => {
    const log = vi.spyOn(console, 'error').mockImplementation(() => {});
    expect(parseToolList(text, 'Failed to load favorites:')).toEqual(expected);
    expect(log.mock.calls.length > 0).toBe(logged);
    if (logged) expect(log.mock.calls[0][0]).toBe('Failed to load favorites:');
  });
});
