// Local storage that never throws: a store that is missing, full or refuses access reads as
// empty and ignores writes. Callers pass the console message for a failed write, or none to
// stay silent where a failure should go unreported.

function store(): Storage | null {
  try {
    return typeof localStorage === 'undefined' ? null : localStorage;
  } catch {
    return null;
  }
}

/** The stored text, or null when missing or unreadable (logging `failureMessage`, if given). */
export function readStored(key: string, failureMessage?: string): string | null {
  try {
    const source = store();
    if (!source) throw new Error('Local storage is not available');
    return source.getItem(key);
  } catch (error) {
    if (failureMessage) console.error(failureMessage, error);
    return null;
  }
}

/** Writes the value; returns false when the store refused it (after logging `failureMessage`, if given). */
export function writeStored(key: string, value: string, failureMessage?: string): boolean {
  try {
    const target = store();
    if (!target) throw new Error('Local storage is not available');
    target.setItem(key, value);
    return true;
  } catch (error) {
    if (failureMessage) console.error(failureMessage, error);
    return false;
  }
}

export function removeStored(key: string): void {
  try {
    store()?.removeItem(key);
  } catch {
    // Nothing stored can be lost by a failed removal.
  }
}

/** A flag is on only for the exact text "true"; a missing value gives the default. */
export function readFlag(key: string, fallback: boolean): boolean {
  const text = readStored(key);
  return text === null ? fallback : text === 'true';
}

export function writeFlag(key: string, value: boolean, failureMessage?: string): boolean {
  return writeStored(key, value ? 'true' : 'false', failureMessage);
}
