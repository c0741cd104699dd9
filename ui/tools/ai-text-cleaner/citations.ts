// Removes the citation markers that chat assistants leave in copied text, while
// leaving array indexes, link references and the like alone.
import { mapOutsideInlineCode } from './codeLines';

// Each taken with the blanks right before it; a blank run is entered only at its start,
// so a long run without a marker after it is read once.
const CHAT_MARKER =
  /((?:(?<![ \t])[ \t]+)?)(?::?contentReference\[oaicite:\d{1,4}\](?:\{index=\d{1,4}\})?|\[oaicite:\d{1,4}\](?:\{index=\d{1,4}\})?|【[^【】\n]{0,80}†[^【】\n]{0,80}】|\uE200[^\uE201\n]{0,200}\uE201)/g;
const GROUP = String.raw`\[\d{1,3}(?:[ \t]?[,–-][ \t]?\d{1,3}){0,10}\]`;
const NUMERIC_RUN = new RegExp(`((?:(?<![ \\t])[ \\t]+)?)((?:${GROUP}){1,10})`, 'g');

const WORDISH_BEFORE = /[\w$)\]]/;
const INDEX_BEFORE = /[\d_$)\]]/;
const CLOSES_SENTENCE = /[\s,.!?:]/;
const TAKES_BLANKS = /[\s.,;:!?)\]]/;

/** Whether the blanks before a removed marker go with it: only before an end or punctuation. */
function blanksAfterRemoval(blanks: string, next: string | undefined): string {
  return next === undefined || TAKES_BLANKS.test(next) ? '' : blanks;
}

// A bracketed number that belongs to the text: a link, a label, an index or an assignment.
function isPartOfText(part: string, start: number, end: number, hasBlanks: boolean): boolean {
  const next = part[end];
  if (next === '(' || next === ':') return true;
  if (/^[ \t]*=/.test(part.slice(end))) return true;
  if (hasBlanks) return false;
  const previous = part[start - 1];
  if (previous === undefined || !WORDISH_BEFORE.test(previous)) return false;
  return (
    INDEX_BEFORE.test(previous) ||
    (next !== undefined && !CLOSES_SENTENCE.test(next)) ||
    (next === '.' && /\w/.test(part[end + 1] ?? ''))
  );
}

function removeFromPart(part: string, counter: { count: number }): string {
  const withoutChat = part.replace(CHAT_MARKER, (match: string, blanks: string, offset: number, whole: string) => {
    counter.count += 1;
    return blanksAfterRemoval(blanks, whole[offset + match.length]);
  });
  return withoutChat.replace(NUMERIC_RUN, (match: string, blanks: string, run: string, offset: number, whole: string) => {
    const runStart = offset + blanks.length;
    const end = offset + match.length;
    if (isPartOfText(whole, runStart, end, blanks.length > 0)) return match;
    counter.count += run.split('[').length - 1;
    return blanksAfterRemoval(blanks, whole[end]);
  });
}

/** Removes citation markers from one line outside its inline code; adds to `counter`. */
export function removeCitationsFromLine(line: string, counter: { count: number }): string {
  if (!line.includes('[') && !line.includes('【') && !line.includes('\uE200')) return line;
  return mapOutsideInlineCode(line, (part) => removeFromPart(part, counter));
}
