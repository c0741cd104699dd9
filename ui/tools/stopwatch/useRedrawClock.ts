import { useEffect, useState, type RefObject } from 'react';

const REDRAW_MS = 30;

/**
 * The system time, refreshed every 30 ms while `active` and while the element is on screen
 * in a visible page; otherwise left alone, so a hidden stopwatch costs nothing.
 */
export function useRedrawClock(active: boolean, element: RefObject<Element | null>): number {
  const [now, setNow] = useState(() => Date.now());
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

  useEffect(() => {
    if (!active || !onScreen || !pageVisible) return;
    setNow(Date.now());
    const timer = setInterval(() => setNow(Date.now()), REDRAW_MS);
    return () => clearInterval(timer);
  }, [active, onScreen, pageVisible]);

  return now;
}
