import type { CountResult } from '../../lib/tokens';
import { TokenPieces } from './TokenPieces';
import { COUNTING } from './texts';
import { PIECE_LIMIT } from './useTokenCount';

/** "Tokens (o200k_base)": how the text splits, for its first 2,000 tokens. */
export function TokenView({ hasText, result }: { hasText: boolean; result: CountResult | null }) {
  let body;
  if (!hasText) body = <p className="token-text">Enter text to see how it splits into tokens.</p>;
  else if (!result || (result.pieces.length === 0 && result.count > 0)) body = <p className="token-text">{COUNTING}</p>;
  else {
    body = (
      <>
        {result.truncated && (
          <p className="token-text">
            Showing the first {PIECE_LIMIT.toLocaleString()} tokens of {result.count.toLocaleString()}. The counts above
            include all tokens.
          </p>
        )}
        <TokenPieces pieces={result.pieces} />
      </>
    );
  }
  return (
    <section className="token-section" aria-label="Tokens (o200k_base)">
      <h3>Tokens (o200k_base)</h3>
      {body}
    </section>
  );
}
