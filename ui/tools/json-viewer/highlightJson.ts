// Token classes of one line of JSON output, for colouring. Only what JSON output can
// hold: strings never span lines, so each line is read on its own.

export type TokenKind = 'key' | 'string' | 'literal' | 'number' | 'plain';

export interface Token {
  kind: TokenKind;
  text: string;
}

// A string (a key when a colon follows), a literal word, or a number.
const TOKEN = /("(?:[^"\\]|\\.)*")(\s*:)?|\b(?:true|false|null)\b|-?\d+(?:\.\d+)?(?:[eE][+-]?\d+)?/g;

export function highlightJsonLine(line: string): Token[] {
  const tokens: Token[] = [];
  let plainFrom = 0;
  const push = (kind: TokenKind, text: string) => {
    if (text === '') return;
    const last = tokens[tokens.length - 1];
    if (kind === 'plain' && last?.kind === 'plain') last.text += text;
    else tokens.push({ kind, text });
  };
  for (const match of line.matchAll(TOKEN)) {
    const start = match.index;
    push('plain', line.slice(plainFrom, start));
    const [text, quoted, colon] = match;
    if (quoted !== undefined) {
      push(colon !== undefined ? 'key' : 'string', quoted);
      push('plain', colon ?? '');
    } else if (text === 'true' || text === 'false' || text === 'null') push('literal', text);
    else push('number', text);
    plainFrom = start + text.length;
  }
  push('plain', line.slice(plainFrom));
  return tokens;
}
