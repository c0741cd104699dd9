// SVG copied out of HTML often lacks its namespace declarations; an image without them does not render.

export const SVG_NS = 'http://www.w3.org/2000/svg';
export const XLINK_NS = 'http://www.w3.org/1999/xlink';

export const SVG_NS_NOTE = 'Added the SVG namespace. An SVG image does not render without it.';
export const XLINK_NS_NOTE = 'Added the xlink namespace.';

// The first <svg ...> start tag, with quoted values that may hold ">".
const SVG_START = /<svg(?=[\s/>])(?:"[^"]*"|'[^']*'|[^'">])*>/;

/** Where added declarations went into the text: `length` characters at offset `at`. */
export interface Insertion {
  at: number;
  length: number;
}

export function addNamespaces(text: string): { text: string; notes: string[]; inserted: Insertion | null } {
  const match = SVG_START.exec(text);
  if (!match) return { text, notes: [], inserted: null };
  const tag = match[0];
  let added = '';
  const notes: string[] = [];
  if (!/\sxmlns\s*=/.test(tag)) {
    added += ` xmlns="${SVG_NS}"`;
    notes.push(SVG_NS_NOTE);
  }
  if (text.includes('xlink:') && !/\sxmlns:xlink\s*=/.test(tag)) {
    added += ` xmlns:xlink="${XLINK_NS}"`;
    notes.push(XLINK_NS_NOTE);
  }
  if (!added) return { text, notes, inserted: null };
  const at = match.index + '<svg'.length;
  return { text: text.slice(0, at) + added + text.slice(at), notes, inserted: { at, length: added.length } };
}

// A parser message's position, as WebKit and Chromium write it ("line 2 at column 75") or as
// a parser in plain JavaScript does ("2:75:").
const POSITION = /\bline (\d+) at column (\d+)|^(\d+):(\d+)(?=:)/;

/**
 * The parser's message with its position moved back from the text with added declarations
 * to `typed`, the text as the user gave it: a column past the insertion on its line loses
 * the added characters, one inside it points at the insertion.
 */
export function positionInTypedText(message: string, typed: string, inserted: Insertion): string {
  const found = POSITION.exec(message);
  if (!found) return message;
  const line = Number(found[1] ?? found[3]);
  const column = Number(found[2] ?? found[4]);
  const lineStart = typed.lastIndexOf('\n', inserted.at - 1) + 1;
  const insertedLine = typed.slice(0, lineStart).split('\n').length;
  const insertedColumn = inserted.at - lineStart + 1;
  if (line !== insertedLine || column < insertedColumn) return message;
  const moved = Math.max(insertedColumn, column - inserted.length);
  const position = found[1] !== undefined ? `line ${line} at column ${moved}` : `${line}:${moved}`;
  return message.slice(0, found.index) + position + message.slice(found.index + found[0].length);
}
