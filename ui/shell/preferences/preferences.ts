import { useSyncExternalStore } from 'react';
import { isKnownId } from '../catalog/catalog';
import { createPreferencesStore, type Preferences } from './createPreferencesStore';

export type { Preferences, ThemePreference } from './createPreferencesStore';

/** The shell's one preferences store. */
export const preferencesStore = createPreferencesStore(isKnownId);

export function usePreferences(): Preferences {
  return useSyncExternalStore(preferencesStore.subscribe, preferencesStore.getSnapshot);
}

/** The current values, for code outside React (event handlers, start-up). */
export const getPreferences = preferencesStore.getSnapshot;

export const {
  toggleFavorite,
  noteOpened,
  clearFavorites,
  clearRecents,
  setThemePreference,
  setSidebarOnLaunch,
  setPasteSuggestions,
  setAutoUpdate,
} = preferencesStore;
