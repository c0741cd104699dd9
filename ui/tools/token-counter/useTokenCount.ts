// Runs the count for the settled text, cancelling the one before it. The previous count stays
// until the new one arrives; clearing the text drops it.
import { useMemo } from 'react';
import { CORE_CANCELLED, CoreFailure } from '../../lib/core/failure';
import { useCoreTask, type CoreTask } from '../../lib/core/useCoreTask';
import { countTextTokens, type CountResult } from '../../lib/tokens';

export const PIECE_LIMIT = 2000;

export interface TokenCount {
  result: CountResult | null;
  pending: boolean;
  /** The tokenizer could not be loaded. */
  failure: string | null;
}

// A tokenizer that did not load is the task's failure; the next text tries again.
const COUNTING: CoreTask<{ text: string; showTokens: boolean }, CountResult> = {
  onPage: async ({ text, showTokens }, signal) => {
    const outcome = await countTextTokens(text, { signal, pieceLimit: showTokens ? PIECE_LIMIT : 0 });
    if (outcome.ok) return outcome.result;
    throw outcome.reason === 'load' ? new CoreFailure(outcome.message, 'unavailable') : new CoreFailure(CORE_CANCELLED, 'cancelled');
  },
};

export function useTokenCount(text: string, showTokens: boolean): TokenCount {
  const input = useMemo(() => (text === '' ? null : { text, showTokens }), [text, showTokens]);
  const { value, pending, failure } = useCoreTask(input, COUNTING);
  return { result: value, pending, failure };
}
