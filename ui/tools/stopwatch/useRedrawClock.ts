import { useEffect, useState, type RefObject } from 'react';
import { useClock } from '../../lib/time/useClock';

const REDRAW_MS = 30;

/**
 * The system time, refreshed every 30 ms while `active` and while the element is on screen
 * in a visible page; otherwise left alone, so a hidden stopwatch costs nothing.
 */
export function useRedrawClock(active: boolean, element: RefObject<Element | null>): number {
  const [onScreen, setOnScreen] = useState(true);
  const [pageVisible, setPageVisible] = useState(() => document.visibilityState !== 'hidden');

  useEffect(() => {
    const target = element.current;
    if (!target || typeof IntersectionObserver === 'undefined') return;
    const observer = new IntersectionObserver((entries) => setOnScreen(entries.some((entry) => entry.isIntersecting)));
    observer.observe(target);
    return () => observer.disconnect();
  }, [element]);

  useEffect(() => {
    const follow = () => setPageVisible(document.visibilityState !== 'hidden');
    document.addEventListener('visibilitychange', follow);
    return () => document.removeEventListener('visibilitychange', follow);
  }, []);

  return useClock(active && onScreen && pageVisible, REDRAW_MS);
}
