// Removes Markdown from one prose line: block marks at its start, then links and
// emphasis outside inline code, then the code spans' backticks.
import { inlineLinks } from '../../lib/markdown/inlineLinks';
import { mapOutsideInlineCode } from './codeLines';

// The closing #s come off by hand (withoutClosingHashes): as a pattern, the text and
// the blanks around them could be split many ways, each tried on a long line.
const HEADING = /^([ \t]{0,3})#{1,6}[ \t]+(?![ \t])(.*)$/;
const BLOCK_QUOTE = /^([ \t]{0,3})(?:>[ \t]?)+/;
const LIST_MARKER = /^([ \t]*)(?:[-*+]|\d{1,9}[.)])(?:[ \t]+|$)(?:\[[ xX]\](?:[ \t]+|$))?/;
const EMPHASIS: readonly RegExp[] = [
  /\*\*\*(\S.*?)\*\*\*/g,
  /\*\*(\S.*?)\*\*/g,
  /(?<!\w)__(\S.*?)__(?!\w)/g,
  /~~(\S.*?)~~/g,
  /(?<![*\w])\*([^\s*][^*]*?)\*(?![*\w])/g,
  /(?<!\w)_([^\s_][^_]*?)_(?!\w)/g,
];
const CODE_SPAN = /``(.+?)``|`([^`]+)`/g;

function countedReplace(text: string, pattern: RegExp, counter: { count: number }, replacement: (...groups: string[]) => string) {
  return text.replace(pattern, (...args: string[]) => {
    counter.count += 1;
    return replacement(...args);
  });
}

const isBlank = (ch: string) => ch === ' ' || ch === '\t';

/** A heading's text without its closing sequence (blanks, then #s, then blanks) or trailing blanks. */
function withoutClosingHashes(text: string): string {
  let end = text.length;
  while (end > 0 && isBlank(text[end - 1])) end -= 1;
  let hashes = end;
  while (hashes > 0 && text[hashes - 1] === '#') hashes -= 1;
  if (hashes < end && hashes > 0 && isBlank(text[hashes - 1])) {
    end = hashes;
    while (end > 0 && isBlank(text[end - 1])) end -= 1;
  }
  return text.slice(0, end);
}

function stripLinks(part: string, counter: { count: number }): string {
  let out = '';
  let at = 0;
  for (const link of inlineLinks(part)) {
    out += part.slice(at, link.index) + link.inner;
    at = link.end;
    counter.count += 1;
  }
  return out + part.slice(at);
}

function stripLineStart(line: string, lists: boolean, counter: { count: number }): string {
  let out = line;
  const heading = HEADING.exec(out);
  if (heading) {
    out = heading[1] + withoutClosingHashes(heading[2]);
    counter.count += 1;
  }
  out = countedReplace(out, BLOCK_QUOTE, counter, (_match, indent) => indent);
  if (lists) out = countedReplace(out, LIST_MARKER, counter, (_match, indent) => indent);
  return out;
}

function stripInline(part: string, counter: { count: number }): string {
  let out = stripLinks(part, counter);
  for (const pattern of EMPHASIS) out = countedReplace(out, pattern, counter, (_match, inner) => inner);
  return out;
}

export function removeMarkdownFromLine(line: string, lists: boolean, counter: { count: number }): string {
  const started = stripLineStart(line, lists, counter);
  const inline = mapOutsideInlineCode(started, (part) => stripInline(part, counter));
  if (!inline.includes('`')) return inline;
  return countedReplace(inline, CODE_SPAN, counter, (_match, double, single) => double ?? single);
}
