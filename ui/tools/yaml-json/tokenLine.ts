// The token comparison shown when TOON is the source or the target: the TOON text
// against the same data as minified and as pretty JSON, counted at once with the
// shared o200k counter; a newer result stops the counts of an older one.
import { useEffect, useState } from 'react';
import { countTextTokens } from '../../lib/tokens';
import type { TokenTexts } from './convertConfig';

export const TOKEN_TOOLTIP = 'Tokens counted with the o200k_base encoding (GPT-4o and newer)';

export interface TokenCounts {
  toon: number;
  minified: number;
  pretty: number;
}

/** round((1 − TOON / minified) × 1000) / 10, or 0 without minified tokens. */
export function savedPercent(counts: TokenCounts): number {
  return counts.minified === 0 ? 0 : Math.round((1 - counts.toon / counts.minified) * 1000) / 10;
}

const grouped = new Intl.NumberFormat('en-US');

export function tokenLineText(counts: TokenCounts): string {
  const saved = savedPercent(counts);
  const comparison =
    saved < 0
      ? `TOON uses ${grouped.format(-saved)}% more than minified JSON.`
      : `TOON saves ${grouped.format(saved)}% against minified JSON.`;
  return `o200k tokens: TOON ${grouped.format(counts.toon)}, JSON ${grouped.format(counts.minified)} minified, ${grouped.format(counts.pretty)} pretty. ${comparison}`;
}

/** The counts for the texts, or null while they are counted (or without texts). */
export function useTokenCounts(texts: TokenTexts | null): TokenCounts | null {
  const [counted, setCounted] = useState<{ texts: TokenTexts; counts: TokenCounts } | null>(null);
  useEffect(() => {
    if (!texts) return;
    const stop = new AbortController();
    const count = (text: string) => countTextTokens(text, { signal: stop.signal });
    void Promise.all([count(texts.toon), count(texts.minified), count(texts.pretty)]).then(([toon, minified, pretty]) => {
      if (stop.signal.aborted) return;
      if (toon.ok && minified.ok && pretty.ok) {
        setCounted({ texts, counts: { toon: toon.result.count, minified: minified.result.count, pretty: pretty.result.count } });
      } else {
        const failed = [toon, minified, pretty].find((outcome) => !outcome.ok);
        if (failed && !failed.ok && failed.reason === 'load') console.error('Failed to count tokens:', failed.message);
      }
    });
    return () => stop.abort();
  }, [texts]);
  return counted && counted.texts === texts ? counted.counts : null;
}
