// The page's core once it has loaded, for quick synchronous calls while rendering
// or from event handlers; null until then. It loads when the view opens; a failed
// load is reported by the loader, and tried again by the next view or action.
import { useEffect, useState } from 'react';
import { loadCore, type Core } from './loadCore';

export function useLoadedCore(moduleName?: string): Core | null {
  const [core, setCore] = useState<Core | null>(null);
  useEffect(() => {
    let open = true;
    loadCore(moduleName).then(
      (loaded) => open && setCore(loaded),
      () => {},
    );
    return () => {
      open = false;
    };
  }, [moduleName]);
  return core;
}
