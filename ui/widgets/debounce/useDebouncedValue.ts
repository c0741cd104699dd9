import { useEffect, useState } from 'react';

export const DEBOUNCE_MS = 150;

/** The value once it has stayed unchanged for `delayMs`; a newer value restarts the wait. */
export function useDebouncedValue<T>(value: T, delayMs = DEBOUNCE_MS): T {
  const [settled, setSettled] = useState(value);
  useEffect(() => {
    const timer = setTimeout(() => setSettled(value), delayMs);
    return () => clearTimeout(timer);
  }, [value, delayMs]);
  return settled;
}
