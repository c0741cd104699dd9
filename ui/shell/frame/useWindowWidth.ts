import { useSyncExternalStore } from 'react';

/** Below this width the sidebar floats over the content and opening a tool closes it. */
export const NARROW_WINDOW_WIDTH = 640;

function subscribe(onChange: () => void): () => void {
  window.addEventListener('resize', onChange);
  return () => window.removeEventListener('resize', onChange);
}

const readWidth = () => window.innerWidth;

export function useWindowWidth(): number {
  return useSyncExternalStore(subscribe, readWidth, () => 1200);
}

export function isNarrowWindow(width: number = window.innerWidth): boolean {
  return width < NARROW_WINDOW_WIDTH;
}
