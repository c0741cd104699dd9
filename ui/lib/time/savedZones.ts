// The saved list of extra time zones, shared by every open time tool: one store in memory,
// written through to local storage on each change, with listeners so that all views follow.
import { useSyncExternalStore } from 'react';
import { createChangeListeners } from '../changeListeners';
import { readStored, writeStored } from '../storage';
import { isValidTimeZone, resolveTimeZoneName, sameTimeZone as sameZone } from './zones';

export const SAVED_ZONES_KEY = 'brambix-timestamp-zones';
export const unknownZoneMessage = (name: string) => `Unknown time zone: ${name}. Use an IANA name such as Asia/Tokyo.`;

/** The stored list: strings the engine knows as zones, each once; anything unreadable gives none. */
export function loadSavedZones(): string[] {
  try {
    const stored: unknown = JSON.parse(readStored(SAVED_ZONES_KEY) ?? '[]');
    if (!Array.isArray(stored)) return [];
    const zones: string[] = [];
    for (const entry of stored) {
      if (typeof entry === 'string' && isValidTimeZone(entry) && !zones.some((zone) => sameZone(zone, entry))) {
        zones.push(entry);
      }
    }
    return zones;
  } catch {
    return [];
  }
}

const listeners = createChangeListeners();
let zones: readonly string[] | undefined;

function current(): readonly string[] {
  zones ??= loadSavedZones();
  return zones;
}

function replace(next: readonly string[]) {
  zones = next;
  // A failed write keeps the list in memory for this run.
  writeStored(SAVED_ZONES_KEY, JSON.stringify(next), 'Failed to save the time zone list:');
  listeners.notify();
}

export const savedZones = {
  get: current,
  subscribe: listeners.subscribe,
  /**
   * Adds the typed zone, spelled as the offered list spells it. Returns the message to show,
   * or null when added or already there (compared without case: one zone, one entry).
   */
  add(text: string): string | null {
    const typed = text.trim();
    if (typed === '') return null;
    const name = resolveTimeZoneName(typed);
    if (name === null) return unknownZoneMessage(typed);
    if (!current().some((zone) => sameZone(zone, name))) replace([...current(), name]);
    return null;
  },
  remove(name: string) {
    if (current().includes(name)) replace(current().filter((zone) => zone !== name));
  },
  /** Reads the list from storage again (a view opening, or a test starting afresh). */
  reload() {
    zones = loadSavedZones();
    listeners.notify();
  },
};

export function useSavedZones(): readonly string[] {
  return useSyncExternalStore(savedZones.subscribe, current, current);
}
