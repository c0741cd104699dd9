// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

const shown = vi.hoisted(() => ({
  error: vi.fn(),
  show: vi.fn(),
}));
vi.mock('../../widgets/notifications', () => ({
  notifications: { error: shown.error, show: shown.show, success: shown.show, dismissAll: vi.fn() },
}));

const host = vi.hoisted(() => ({ bridge: null as null | { setAutoUpdate: (on: boolean) => Promise<void> } }));
vi.mock('../../bridge/hostBridge', () => ({ getHostBridge: () => host.bridge }));

import { createPreferencesStore } from './createPreferencesStore';

const known = (id: string) => ['json-viewer', 'base64', 'a', 'b', 'c', 'd', 'e', 'f'].includes(id);

beforeEach(() => localStorage.clear());
afterEach(() => {
  host.bridge = null;
  vi.restoreAllMocks();
  shown.error.mockReset();
  shown.show.mockReset();
});

describe('reading preferences', () => {
  it('gives the defaults for an empty store', () => {
    expect(createPreferencesStore(known).getSnapshot()).toEqual({
      themePreference: 'system',
      sidebarOnLaunch: true,
      pasteSuggestions: true,
      autoUpdate: true,
      favorites: [],
      recents: [],
    });
  });

  it('reads only exact texts: "yes" is off, an unknown theme is system', () => {
    localStorage.setItem('brambix-sidebar-on-launch', 'yes');
    localStorage.setItem('brambix-paste-suggestions', 'true');
    localStorage.setItem('brambix-auto-update', 'false');
    localStorage.setItem('brambix-theme-preference', 'blue');
    localStorage.setItem('brambix-favorites', '["json-viewer","retired-tool","base64"]');
    localStorage.setItem('brambix-recent-tools', '{"not":"a list"}');
    const prefs = createPreferencesStore(known).getSnapshot();
    expect(prefs).toMatchObject({
      sidebarOnLaunch: false,
      pasteSuggestions: true,
      autoUpdate: false,
      themePreference: 'system',
      favorites: ['json-viewer', 'retired-tool', 'base64'],
      recents: [],
    });
  });

  it('works from defaults in memory when the store refuses access', () => {
    vi.spyOn(Storage.prototype, 'getItem').mockImplementation(() => {
      throw new Error('denied');
    });
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new Error('denied');
    });
    const log = vi.spyOn(console, 'error').mockImplementation(() => {});
    const store = createPreferencesStore(known);
    expect(store.getSnapshot().themePreference).toBe('system');
    store.setThemePreference('dark');
    store.toggleFavorite('base64');
    store.noteOpened('a');
    store.setPasteSuggestions(false);
    expect(store.getSnapshot()).toMatchObject({
      themePreference: 'dark',
      favorites: ['base64'],
      recents: ['a'],
      pasteSuggestions: false,
    });
    expect(log.mock.calls.map((call) => call[0])).toEqual([
      'Failed to load favorites:',
      'Failed to load recent tools:',
      'Failed to save theme preference:',
      'Failed to save favorites:',
      'Failed to save recent tools:',
    ]);
  });
});

describe('changing preferences', () => {
  it('writes every change back and notifies subscribers', () => {
    const store = createPreferencesStore(known);
    const listener = vi.fn();
    store.subscribe(listener);
    store.setThemePreference('light');
    store.setSidebarOnLaunch(false);
    store.setAutoUpdate(false);
    store.noteOpened('a');
    store.noteOpened('b');
    expect(localStorage.getItem('brambix-theme-preference')).toBe('light');
    expect(localStorage.getItem('brambix-sidebar-on-launch')).toBe('false');
    expect(localStorage.getItem('brambix-auto-update')).toBe('false');
    expect(JSON.parse(localStorage.getItem('brambix-recent-tools')!)).toEqual(['b', 'a']);
    expect(listener).toHaveBeenCalledTimes(5);
    expect(createPreferencesStore(known).getSnapshot()).toMatchObject({ themePreference: 'light', recents: ['b', 'a'] });
  });

  it('refuses a sixth favorite with the error notification', () => {
    const store = createPreferencesStore(known);
    for (const id of ['a', 'b', 'c', 'd', 'e']) store.toggleFavorite(id);
    store.toggleFavorite('f');
    expect(shown.error).toHaveBeenCalledWith('Maximum 5 favorites allowed. Remove one first.');
    expect(store.getSnapshot().favorites).toEqual(['a', 'b', 'c', 'd', 'e']);
    expect(JSON.parse(localStorage.getItem('brambix-favorites')!)).toEqual(['a', 'b', 'c', 'd', 'e']);
  });

  it('clears favorites with an Undo that restores the same order', () => {
    const store = createPreferencesStore(known);
    for (const id of ['c', 'a', 'b']) store.toggleFavorite(id);
    store.clearFavorites();
    expect(store.getSnapshot().favorites).toEqual([]);
    expect(localStorage.getItem('brambix-favorites')).toBe('[]');
    const [text, options] = shown.show.mock.calls[0];
    expect(text).toBe('Favorites cleared.');
    expect(options.action.label).toBe('Undo');
    options.action.onClick();
    expect(store.getSnapshot().favorites).toEqual(['c', 'a', 'b']);
    expect(JSON.parse(localStorage.getItem('brambix-favorites')!)).toEqual(['c', 'a', 'b']);
  });

  it('clears recents with a notification', () => {
    const store = createPreferencesStore(known);
    store.noteOpened('a');
    store.clearRecents();
    expect(store.getSnapshot().recents).toEqual([]);
    expect(shown.show).toHaveBeenCalledWith('Recent tools cleared.');
  });
});

describe('automatic updates', () => {
  it('hands the flag to the host at start and on every change', () => {
    const setAutoUpdate = vi.fn(() => Promise.resolve());
    host.bridge = { setAutoUpdate };
    localStorage.setItem('brambix-auto-update', 'false');
    const store = createPreferencesStore(known);
    expect(store.getSnapshot().autoUpdate).toBe(false);
    store.setAutoUpdate(true);
    expect(setAutoUpdate.mock.calls).toEqual([[false], [true]]);
  });
});
