// The version of the last release note the user closed. Kept in memory as well as in storage,
// so a refused write still clears the dot for the rest of the run.
import { useSyncExternalStore } from 'react';
import { createChangeListeners } from '../../lib/changeListeners';
import { readStored, writeStored } from '../../lib/storage';

export const SEEN_VERSION_KEY = 'brambix-whats-new-seen-version';

export interface SeenVersionStore {
  get(): string | null;
  markSeen(version: string): void;
  subscribe(listener: () => void): () => void;
}

export function createSeenVersionStore(): SeenVersionStore {
  let seen: string | null = readStored(SEEN_VERSION_KEY, "Failed to load seen what's new version:");
  const listeners = createChangeListeners();
  return {
    get: () => seen,
    markSeen(version) {
      writeStored(SEEN_VERSION_KEY, version, "Failed to save seen what's new version:");
      if (seen === version) return;
      seen = version;
      listeners.notify();
    },
    subscribe: listeners.subscribe,
  };
}

export const seenVersion = createSeenVersionStore();

export function useSeenVersion(): string | null {
  return useSyncExternalStore(seenVersion.subscribe, seenVersion.get, seenVersion.get);
}
