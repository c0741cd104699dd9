// Removes Markdown from one prose line: block marks at its start, then links and
// emphasis outside inline code, then the code spans' backticks.
import { mapOutsideInlineCode } from './codeLines';

const HEADING = /^([ \t]{0,3})#{1,6}[ \t]+(.*?)(?:[ \t]+#+)?[ \t]*$/;
const BLOCK_QUOTE = /^([ \t]{0,3})(?:>[ \t]?)+/;
const LIST_MARKER = /^([ \t]*)(?:[-*+]|\d{1,9}[.)])(?:[ \t]+|$)(?:\[[ xX]\](?:[ \t]+|$))?/;
const LINK = /!?\[([^\]\n]*)\]\([^)\n]*\)/g;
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

function stripLineStart(line: string, lists: boolean, counter: { count: number }): string {
  let out = line;
  const heading = HEADING.exec(out);
  if (heading) {
    out = heading[1] + heading[2];
    counter.count += 1;
  }
  out = countedReplace(out, BLOCK_QUOTE, counter, (_match, indent) => indent);
  if (lists) out = countedReplace(out, LIST_MARKER, counter, (_match, indent) => indent);
  return out;
}

function stripInline(part: string, counter: { count: number }): string {
  let out = countedReplace(part, LINK, counter, (_match, label) => label);
  for (const pattern of EMPHASIS) out = countedReplace(out, pattern, counter, (_match, inner) => inner);
  return out;
}

export function removeMarkdownFromLine(line: string, lists: boolean, counter: { count: number }): string {
  const started = stripLineStart(line, lists, counter);
  const inline = mapOutsideInlineCode(started, (part) => stripInline(part, counter));
  if (!inline.includes('`')) return inline;
  return countedReplace(inline, CODE_SPAN, counter, (_match, double, single) => double ?? single);
}
