import type { TokenPiece } from '../../lib/tokens';

// Spaces, tabs and line breaks drawn as visible marks; a line break also breaks the line.
function shown(text: string): string {
  return text.replace(/ /g, '·').replace(/\t/g, '→').replace(/\r\n|\r|\n/g, '↵\n');
}

/** The first tokens of the text, one piece per run of tokens that make whole characters. */
export function TokenPieces({ pieces }: { pieces: readonly TokenPiece[] }) {
  return (
    <div className="token-pieces">
      {pieces.map((piece, index) => (
        <span
          key={index}
          className="token-piece"
          data-odd={index % 2 === 1 || undefined}
          title={piece.tokens > 1 ? `${piece.tokens} tokens for one character` : undefined}
        >
          {shown(piece.text)}
        </span>
      ))}
    </div>
  );
}
