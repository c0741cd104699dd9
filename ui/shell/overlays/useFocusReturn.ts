import { useCallback, useLayoutEffect, useRef } from 'react';

/**
 * Remembers the element that had focus when an overlay opened and returns the function that gives
 * focus back to it, if it is still in the page. The overlays are opened from several places and
 * have no trigger element of their own, so the dialog library cannot do this for them.
 *
 * Taken in the layout phase, before the overlay moves focus into itself, and after an overlay it
 * replaces (a new search link) has given focus back: the element remembered is the one from before
 * both, not the field being replaced.
 */
export function useFocusReturn(): () => void {
  const returnTo = useRef<HTMLElement | null>(null);
  useLayoutEffect(() => {
    returnTo.current = document.activeElement instanceof HTMLElement ? document.activeElement : null;
  }, []);
  return useCallback(() => {
    const target = returnTo.current;
    if (target?.isConnected) target.focus();
  }, []);
}
