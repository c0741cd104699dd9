// The rules of the two stored tool lists. Pure: the store applies them and persists the result.

export const MAX_FAVORITES = 5;
export const MAX_RECENTS = 6;

export type FavoriteToggle =
  | { outcome: 'added' | 'removed'; favorites: readonly string[] }
  | { outcome: 'full'; favorites: readonly string[] };

/**
 * Removes a favorite, or appends it when there is room. Stored ids that are no longer in the
 * catalog are kept but do not count towards the limit, so the list never looks full to the
 * user while showing fewer than five stars.
 */
export function toggleFavoriteIn(
  favorites: readonly string[],
  id: string,
  isKnown: (id: string) => boolean,
): FavoriteToggle {
  if (favorites.includes(id)) {
    return { outcome: 'removed', favorites: favorites.filter((entry) => entry !== id) };
  }
  if (favorites.filter(isKnown).length >= MAX_FAVORITES) return { outcome: 'full', favorites };
  return { outcome: 'added', favorites: [...favorites, id] };
}

/** Moves the id to the front, dropping its older occurrence, and keeps the newest six. */
export function noteOpenedIn(recents: readonly string[], id: string): readonly string[] {
  return [id, ...recents.filter((entry) => entry !== id)].slice(0, MAX_RECENTS);
}

/**
 * Reads a stored list. Not JSON: empty, with the failure logged. Valid JSON that is not an
 * array: ignored (empty). Entries that are not text, and repeats, are dropped so the rest of
 * the shell can rely on a list of distinct ids.
 */
export function parseToolList(text: string | null, failureMessage: string): string[] {
  if (text === null) return [];
  let value: unknown;
  try {
    value = JSON.parse(text);
  } catch (error) {
    console.error(failureMessage, error);
    return [];
  }
  if (!Array.isArray(value)) return [];
  return [...new Set(value.filter((entry): entry is string => typeof entry === 'string'))];
}
