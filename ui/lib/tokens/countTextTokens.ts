// Counts a text's o200k tokens chunk by chunk, giving way to the page between chunks, and
// keeps the first tokens as readable pieces when asked.
import { CHUNK_SIZE, splitChunks } from './chunks';
import { groupPieces, piecesWithin, type TokenPiece } from './pieces';
import { loadTokenizer, type Tokenizer } from './tokenizer';
import { yieldToEventLoop } from './yieldToEventLoop';

export const COUNTING_STOPPED = 'Counting stopped';
export const TOKENIZER_LOAD_FAILED = 'Could not load the tokenizer. Reload the tool and try again.';

// A character cut at the piece limit can need up to four tokens to be completed.
const PIECE_SLACK = 4;

export interface CountResult {
  count: number;
  pieces: TokenPiece[];
  /** The pieces cover fewer tokens than `count`. */
  truncated: boolean;
}

export type CountOutcome =
  | { ok: true; result: CountResult }
  | { ok: false; reason: 'stopped' | 'load'; message: string };

export interface CountOptions {
  signal?: AbortSignal;
  /** How many tokens to show as pieces; 0 for none. */
  pieceLimit?: number;
  chunkSize?: number;
}

const stopped: CountOutcome = { ok: false, reason: 'stopped', message: COUNTING_STOPPED };

export async function countTextTokens(text: string, options: CountOptions = {}): Promise<CountOutcome> {
  const { signal, pieceLimit = 0, chunkSize = CHUNK_SIZE } = options;
  let tokenizer: Tokenizer;
  try {
    tokenizer = await loadTokenizer();
  } catch (error) {
    console.error('Failed to load the tokenizer:', error);
    return { ok: false, reason: 'load', message: TOKENIZER_LOAD_FAILED };
  }

  const chunks = splitChunks(text, chunkSize);
  const kept: number[] = [];
  let count = 0;
  for (let index = 0; index < chunks.length; index++) {
    if (index > 0) await yieldToEventLoop();
    if (signal?.aborted) return stopped;
    const chunk = chunks[index];
    if (kept.length < pieceLimit) {
      const tokens = tokenizer.encode(chunk);
      count += tokens.length;
      const room = pieceLimit + PIECE_SLACK - kept.length;
      for (let i = 0; i < tokens.length && i < room; i++) kept.push(tokens[i]);
    } else {
      count += tokenizer.count(chunk);
    }
  }
  if (signal?.aborted) return stopped;

  if (pieceLimit === 0) return { ok: true, result: { count, pieces: [], truncated: false } };
  const shown = piecesWithin(groupPieces(kept, tokenizer.decode), pieceLimit);
  return { ok: true, result: { count, pieces: shown.pieces, truncated: shown.tokens < count } };
}
