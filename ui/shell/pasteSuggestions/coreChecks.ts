// The two questions the recognisers put to the core. A text that needs them waits for
// the core to load; a failed load answers "no" to both.
import { loadCore } from '../../lib/core/loadCore';
import { loadIpReaders, parseBlock } from '../../lib/ip';
import { lenientJson } from '../../lib/json/lenientJson';
import type { CoreChecks } from './detectPasteSuggestions';

export const NO_CHECKS: CoreChecks = { readsLenientJson: () => false, acceptsBlock: () => false };

export async function loadCoreChecks(): Promise<CoreChecks> {
  try {
    const [core] = await Promise.all([loadCore(), loadIpReaders()]);
    const reader = lenientJson(core);
    return { readsLenientJson: (text) => reader.reads(text), acceptsBlock: (text) => parseBlock(text)?.ok === true };
  } catch (error) {
    console.error('Failed to load the core for paste suggestions', error);
    return NO_CHECKS;
  }
}

/**
 * Classifies without the core when the patterns admit no question for it; null when they
 * do, and the caller loads the core and classifies again.
 */
export function classifyWithoutCore<T>(classify: (checks: CoreChecks) => T): T | null {
  let asked = false;
  const ask = () => {
    asked = true;
    return false;
  };
  const result = classify({ readsLenientJson: ask, acceptsBlock: ask });
  return asked ? null : result;
}
