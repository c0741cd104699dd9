// The TOML and TOON libraries, each fetched the first time a conversion needs it.
// A failed load is forgotten, so the next use tries again.
import { useEffect, useMemo, useState } from 'react';
import type { Libraries } from './convertConfig';
import type { FormatId } from './formats';

export type LibraryName = 'toml' | 'toon';

export const LOADING_STATUS: Record<LibraryName, string> = {
  toml: 'Loading the TOML parser',
  toon: 'Loading the TOON encoder',
};

export const LOAD_ERROR: Record<LibraryName, string> = {
  toml: 'Could not load the TOML parser.',
  toon: 'Could not load the TOON encoder.',
};

type Loaded = Required<Libraries>;
const loaders: { [N in LibraryName]: () => Promise<Loaded[N]> } = {
  toml: () => import('smol-toml'),
  toon: () => import('@toon-format/toon'),
};

const loaded: Libraries = {};
const loading = new Map<LibraryName, Promise<void>>();

function load(name: LibraryName): Promise<void> {
  let pending = loading.get(name);
  if (!pending) {
    pending = loaders[name]().then(
      (library) => {
        (loaded as Record<LibraryName, unknown>)[name] = library;
      },
      (error: unknown) => {
        loading.delete(name);
        throw error;
      },
    );
    loading.set(name, pending);
  }
  return pending;
}

export function librariesFor(source: FormatId, target: FormatId): LibraryName[] {
  return (['toml', 'toon'] as const).filter((name) => source === name || target === name);
}

export interface LibraryState {
  libraries: Libraries;
  /** The first needed library that is not there yet. */
  missing: LibraryName | null;
  error: string | null;
}

/** Loads what `needed` names; `attempt` changing (a new input) retries a failed load. */
export function useLibraries(needed: readonly LibraryName[], attempt: unknown): LibraryState {
  const [version, setVersion] = useState(0);
  const [failed, setFailed] = useState<LibraryName | null>(null);
  const key = needed.join(' ');
  useEffect(() => {
    let current = true;
    setFailed(null);
    for (const name of key ? (key.split(' ') as LibraryName[]) : []) {
      if (loaded[name]) continue;
      load(name).then(
        () => current && setVersion((version) => version + 1),
        (error: unknown) => {
          console.error(`Failed to load the ${name === 'toml' ? 'TOML parser' : 'TOON encoder'}:`, error);
          if (current) setFailed(name);
        },
      );
    }
    return () => {
      current = false;
    };
  }, [key, attempt]);
  // A new object only when a load finished, so the conversion input keeps its identity.
  // eslint-disable-next-line react-hooks/exhaustive-deps
  const libraries = useMemo(() => ({ ...loaded }), [version]);
  const missing = needed.find((name) => !loaded[name]) ?? null;
  return { libraries, missing, error: failed && missing === failed ? LOAD_ERROR[failed] : null };
}
