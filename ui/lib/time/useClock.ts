import { useEffect, useState } from 'react';

/**
 * The system time in ms, refreshed every `everyMs` while `ticking`; left alone
 * otherwise, so a view that shows no live time costs nothing.
 */
export function useClock(ticking: boolean, everyMs = 1000): number {
  const [now, setNow] = useState(() => Date.now());
  useEffect(() => {
    if (!ticking) return;
    setNow(Date.now());
    const timer = setInterval(() => setNow(Date.now()), everyMs);
    return () => clearInterval(timer);
  }, [ticking, everyMs]);
  return now;
}
