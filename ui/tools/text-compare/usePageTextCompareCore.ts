// The page's core for the word and character details of the rows in sight; null
// until it has loaded (the details then show whole lines).
import { useMemo } from 'react';
import { useLoadedCore } from '../../lib/core/useLoadedCore';
import { textCompareCore, type TextCompareCore } from './textCompareCore';

export function usePageTextCompareCore(): TextCompareCore | null {
  const core = useLoadedCore();
  return useMemo(() => {
    if (!core) return null;
    try {
      return textCompareCore(core);
    } catch (error) {
      console.error('Failed to load the Text Compare routines', error);
      return null;
    }
  }, [core]);
}
