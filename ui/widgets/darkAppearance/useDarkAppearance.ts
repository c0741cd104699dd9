import { useSyncExternalStore } from 'react';

// The root element's `dark` class is the single source of the effective appearance; the
// shell sets it, everything else only reads it.

function readDark(): boolean {
  return typeof document !== 'undefined' && document.documentElement.classList.contains('dark');
}

function subscribe(onChange: () => void): () => void {
  if (typeof MutationObserver === 'undefined' || typeof document === 'undefined') return () => {};
  const observer = new MutationObserver(onChange);
  observer.observe(document.documentElement, { attributes: true, attributeFilter: ['class'] });
  return () => observer.disconnect();
}

/** True while the effective appearance is dark; re-renders when it changes. */
export function useDarkAppearance(): boolean {
  return useSyncExternalStore(subscribe, readDark, () => false);
}
