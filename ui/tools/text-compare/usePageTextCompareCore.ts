// The page's core for the word and character details of the rows in sight; null
// until it has loaded (the details then show whole lines).
import { useEffect, useState } from 'react';
import { loadCore } from '../../lib/core/loadCore';
import { textCompareCore, type TextCompareCore } from './textCompareCore';

export function usePageTextCompareCore(): TextCompareCore | null {
  const [core, setCore] = useState<TextCompareCore | null>(null);
  useEffect(() => {
    let current = true;
    loadCore().then(
      (loaded) => {
        try {
          if (current) setCore(textCompareCore(loaded));
        } catch (error) {
          console.error('Failed to load the Text Compare routines', error);
        }
      },
      (error) => console.error('Failed to load the core module for word and character details', error),
    );
    return () => {
      current = false;
    };
  }, []);
  return core;
}
