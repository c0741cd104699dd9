import { getHostBridge } from '../../bridge/hostBridge';
import { createChangeListeners } from '../../lib/changeListeners';
import { readFlag, readStored, writeFlag, writeStored } from '../../lib/storage';
import { notifications } from '../../widgets/notifications';
import {
  AUTO_UPDATE_KEY,
  FAVORITES_KEY,
  PASTE_SUGGESTIONS_KEY,
  RECENT_TOOLS_KEY,
  SIDEBAR_ON_LAUNCH_KEY,
  THEME_PREFERENCE_KEY,
} from './storageKeys';
import { noteOpenedIn, parseToolList, toggleFavoriteIn } from './toolLists';

export type ThemePreference = 'system' | 'light' | 'dark';

export interface Preferences {
  themePreference: ThemePreference;
  sidebarOnLaunch: boolean;
  pasteSuggestions: boolean;
  autoUpdate: boolean;
  /** Stored ids in the user's order; ids no longer in the catalog may be among them. */
  favorites: readonly string[];
  /** Stored ids, newest first; ids no longer in the catalog may be among them. */
  recents: readonly string[];
}

export const FAVORITES_FULL_MESSAGE = 'Maximum 5 favorites allowed. Remove one first.';

export function readThemePreference(): ThemePreference {
  const text = readStored(THEME_PREFERENCE_KEY);
  return text === 'light' || text === 'dark' ? text : 'system';
}

/** A list that cannot be read, like one that is not JSON, is empty and logged. */
function readToolList(key: string, failureMessage: string): string[] {
  return parseToolList(readStored(key, failureMessage), failureMessage);
}

function readPreferences(): Preferences {
  return {
    themePreference: readThemePreference(),
    sidebarOnLaunch: readFlag(SIDEBAR_ON_LAUNCH_KEY, true),
    pasteSuggestions: readFlag(PASTE_SUGGESTIONS_KEY, true),
    autoUpdate: readFlag(AUTO_UPDATE_KEY, true),
    favorites: readToolList(FAVORITES_KEY, 'Failed to load favorites:'),
    recents: readToolList(RECENT_TOOLS_KEY, 'Failed to load recent tools:'),
  };
}

function handAutoUpdateToHost(enabled: boolean): void {
  getHostBridge()
    ?.setAutoUpdate(enabled)
    .catch((error: unknown) => console.error('Failed to set automatic updates:', error));
}

export interface PreferencesStore {
  subscribe(listener: () => void): () => void;
  getSnapshot(): Preferences;
  toggleFavorite(id: string): void;
  noteOpened(id: string): void;
  clearFavorites(): void;
  clearRecents(): void;
  setThemePreference(preference: ThemePreference): void;
  setSidebarOnLaunch(on: boolean): void;
  setPasteSuggestions(on: boolean): void;
  setAutoUpdate(on: boolean): void;
}

/**
 * Preferences read once, on first use, and written back after every change. The values in
 * memory are the truth for this run: a store that refuses writes only loses persistence.
 */
export function createPreferencesStore(isKnown: (id: string) => boolean): PreferencesStore {
  let state: Preferences | null = null;
  const listeners = createChangeListeners();

  const current = (): Preferences => {
    if (!state) {
      state = readPreferences();
      handAutoUpdateToHost(state.autoUpdate);
    }
    return state;
  };

  const update = (change: Partial<Preferences>) => {
    state = { ...current(), ...change };
    listeners.notify();
  };

  const setFavorites = (favorites: readonly string[]) => {
    update({ favorites });
    writeStored(FAVORITES_KEY, JSON.stringify(favorites), 'Failed to save favorites:');
  };

  const setRecents = (recents: readonly string[]) => {
    update({ recents });
    writeStored(RECENT_TOOLS_KEY, JSON.stringify(recents), 'Failed to save recent tools:');
  };

  return {
    subscribe: listeners.subscribe,
    getSnapshot: current,
    toggleFavorite(id) {
      const result = toggleFavoriteIn(current().favorites, id, isKnown);
      if (result.outcome === 'full') {
        notifications.error(FAVORITES_FULL_MESSAGE);
        return;
      }
      setFavorites(result.favorites);
    },
    noteOpened(id) {
      setRecents(noteOpenedIn(current().recents, id));
    },
    clearFavorites() {
      const remembered = current().favorites;
      setFavorites([]);
      notifications.show('Favorites cleared.', {
        action: { label: 'Undo', onClick: () => setFavorites(remembered) },
      });
    },
    clearRecents() {
      setRecents([]);
      notifications.show('Recent tools cleared.');
    },
    setThemePreference(themePreference) {
      update({ themePreference });
      writeStored(THEME_PREFERENCE_KEY, themePreference, 'Failed to save theme preference:');
    },
    setSidebarOnLaunch(sidebarOnLaunch) {
      update({ sidebarOnLaunch });
      writeFlag(SIDEBAR_ON_LAUNCH_KEY, sidebarOnLaunch);
    },
    setPasteSuggestions(pasteSuggestions) {
      update({ pasteSuggestions });
      writeFlag(PASTE_SUGGESTIONS_KEY, pasteSuggestions);
    },
    setAutoUpdate(autoUpdate) {
      update({ autoUpdate });
      writeFlag(AUTO_UPDATE_KEY, autoUpdate);
      handAutoUpdateToHost(autoUpdate);
    },
  };
}
