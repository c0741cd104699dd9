import { useEffect, useState } from 'react';
import { loadCore, type Core } from '../../lib/core/loadCore';

/** The page's core once it has loaded, for quick synchronous calls made from event handlers. */
export function useLoadedCore(): Core | null {
  const [core, setCore] = useState<Core | null>(null);
  useEffect(() => {
    let live = true;
    loadCore().then(
      (loaded) => live && setCore(loaded),
      (error: unknown) => console.error('Failed to load the processing module:', error),
    );
    return () => {
      live = false;
    };
  }, []);
  return core;
}
