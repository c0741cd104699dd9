// Runs the count for the settled text, cancelling the one before it. The previous count stays
// until the new one arrives; clearing the text drops it.
import { useEffect, useState } from 'react';
import { countTextTokens, type CountResult } from '../../lib/tokens';

export const PIECE_LIMIT = 2000;

export interface TokenCount {
  result: CountResult | null;
  pending: boolean;
  /** The tokenizer could not be loaded. */
  failure: string | null;
}

const EMPTY: TokenCount = { result: null, pending: false, failure: null };

export function useTokenCount(text: string, showTokens: boolean): TokenCount {
  const [state, setState] = useState<TokenCount>(EMPTY);

  useEffect(() => {
    if (text === '') {
      setState(EMPTY);
      return;
    }
    const controller = new AbortController();
    setState((previous) => ({ ...previous, pending: true, failure: null }));
    void countTextTokens(text, { signal: controller.signal, pieceLimit: showTokens ? PIECE_LIMIT : 0 }).then((outcome) => {
      if (controller.signal.aborted) return;
      if (outcome.ok) setState({ result: outcome.result, pending: false, failure: null });
      else if (outcome.reason === 'load') setState({ result: null, pending: false, failure: outcome.message });
    });
    return () => controller.abort();
  }, [text, showTokens]);

  return text === '' ? EMPTY : state;
}
