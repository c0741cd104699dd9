// Groups tokens into pieces a person can read: a character whose UTF-8 bytes fall across
// several tokens is shown as one piece.

export interface TokenPiece {
  text: string;
  tokens: number;
}

const REPLACEMENT = '\uFFFD';
const MAX_GROUP = 4;

/** Tokens grouped until their text decodes whole (or a group holds four tokens). */
export function groupPieces(tokens: readonly number[], decode: (tokens: readonly number[]) => string): TokenPiece[] {
  const pieces: TokenPiece[] = [];
  let group: number[] = [];
  for (const token of tokens) {
    group.push(token);
    const text = decode(group);
    if (!text.includes(REPLACEMENT) || group.length === MAX_GROUP) {
      pieces.push({ text, tokens: group.length });
      group = [];
    }
  }
  if (group.length > 0) pieces.push({ text: decode(group), tokens: group.length });
  return pieces;
}

/** Whole pieces from the start while their tokens add up to at most `limit`. */
export function piecesWithin(pieces: readonly TokenPiece[], limit: number): { pieces: TokenPiece[]; tokens: number } {
  const kept: TokenPiece[] = [];
  let tokens = 0;
  for (const piece of pieces) {
    if (tokens + piece.tokens > limit) break;
    kept.push(piece);
    tokens += piece.tokens;
  }
  return { pieces: kept, tokens };
}
