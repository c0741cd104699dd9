import { useEffect, useRef } from 'react';

export type WindowTabKey = 'close' | 'next' | 'previous';

/** Which tab command a press is: Cmd+W (Mac) or Ctrl+W closes; Ctrl+Tab and Ctrl+Shift+Tab cycle. */
export function windowTabKey(event: Pick<KeyboardEvent, 'key' | 'metaKey' | 'ctrlKey' | 'altKey' | 'shiftKey'>, mac: boolean): WindowTabKey | null {
  if (event.altKey) return null;
  if (event.key === 'Tab' && event.ctrlKey && !event.metaKey) return event.shiftKey ? 'previous' : 'next';
  const closeModifier = mac ? event.metaKey && !event.ctrlKey : event.ctrlKey && !event.metaKey;
  if (closeModifier && !event.shiftKey && event.key.toLowerCase() === 'w') return 'close';
  return null;
}

/**
 * The window's tab keys. Host only (a browser keeps these keys for its own tabs), and only while
 * no overlay is open; a press another handler already took is left alone.
 */
export function useWindowTabKeys(enabled: boolean, mac: boolean, run: (key: WindowTabKey) => void): void {
  const latest = useRef(run);
  latest.current = run;

  useEffect(() => {
    if (!enabled) return;
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.defaultPrevented || event.isComposing) return;
      const key = windowTabKey(event, mac);
      if (!key) return;
      event.preventDefault();
      latest.current(key);
    };
    window.addEventListener('keydown', onKeyDown);
    return () => window.removeEventListener('keydown', onKeyDown);
  }, [enabled, mac]);
}
