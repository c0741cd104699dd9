// Removes invisible characters, keeping the joiners, selectors and tags that emoji
// sequences and some scripts need to render as written.
import type { Counted } from './counted';

// The candidates, as code point ranges. The pattern is built from them because the
// joiners and selectors among them are combining characters, which a literal class
// would hide from a reader.
const CANDIDATE_RANGES: readonly [number, number][] = [
  [0x00ad, 0x00ad],
  [0x034f, 0x034f],
  [0x061c, 0x061c],
  [0x180e, 0x180e],
  [0x200b, 0x200f],
  [0x202a, 0x202e],
  [0x2060, 0x2064],
  [0x2066, 0x2069],
  [0xfeff, 0xfeff],
  [0xfe00, 0xfe0f],
  [0xe0000, 0xe007f],
  [0xe0100, 0xe01ef],
];
const hex = (code: number) => `\\u{${code.toString(16)}}`;
const CANDIDATE = new RegExp(`[${CANDIDATE_RANGES.map(([from, to]) => `${hex(from)}-${hex(to)}`).join('')}]`, 'u');
const PICTOGRAPHIC = /\p{Extended_Pictographic}/u;
const EMOJI = /\p{Emoji}/u;
const LETTER_OR_MARK = /[\p{L}\p{M}]/u;
const LATIN_OR_COMMON = /[\p{Script=Latin}\p{Script=Common}]/u;

const ZWJ = 0x200d;
const ZWNJ = 0x200c;
const BLACK_FLAG = 0x1f3f4;
const CANCEL_TAG = 0xe007f;

const isCandidate = (char: string) => CANDIDATE.test(char);
const isPictographic = (char: string | undefined) =>
  char !== undefined && char.codePointAt(0)! > 0xff && PICTOGRAPHIC.test(char);

// A letter or mark of a script that joins its letters (Persian, Devanagari, ...). The
// selectors are marks too, but never count: they may be removed, and a joiner kept
// beside one would be removed by a second pass.
function isJoiningScript(char: string | undefined): boolean {
  if (char === undefined || char.codePointAt(0)! < 0x370 || isCandidate(char)) return false;
  return LETTER_OR_MARK.test(char) && !LATIN_OR_COMMON.test(char);
}

const isRegionalIndicator = (code: number) => code >= 0x1f1e6 && code <= 0x1f1ff;

function startsEmojiContext(code: number, char: string): boolean {
  return (code > 0xff && PICTOGRAPHIC.test(char)) || (code >= 0x1f3fb && code <= 0x1f3ff) || code === 0x20e3;
}

// The code point that ends text[from, to), or undefined when the range is empty.
function lastCodePoint(text: string, from: number, to: number): string | undefined {
  if (to <= from) return undefined;
  const low = text.charCodeAt(to - 1);
  const pair = to - 2 >= from && low >= 0xdc00 && low <= 0xdfff && (text.charCodeAt(to - 2) & 0xfc00) === 0xd800;
  return text.slice(pair ? to - 2 : to - 1, to);
}

/**
 * The emoji-context flag after the plain (non-candidate) text text[from, to), given the
 * flag before it. Only the last code point matters, except that a run of regional
 * indicators carries the context of whatever came before the run.
 */
function emojiAfter(text: string, from: number, to: number, before: boolean): boolean {
  let end = to;
  for (;;) {
    const char = lastCodePoint(text, from, end);
    if (char === undefined) return before;
    const code = char.codePointAt(0)!;
    if (!isRegionalIndicator(code)) return startsEmojiContext(code, char);
    end -= char.length;
  }
}

// The walk over code points only matters at the candidates: between them the flags
// depend on the last plain code point alone, so the plain runs are copied whole.
export function removeInvisible(text: string): Counted {
  if (!CANDIDATE.test(text)) return { text, count: 0 };
  const pieces: string[] = [];
  const candidates = new RegExp(CANDIDATE.source, 'gu');
  let previous: string | undefined;
  let emoji = false;
  let tags = false;
  let count = 0;
  let plainFrom = 0;
  for (const match of text.matchAll(candidates)) {
    const at = match.index;
    const char = match[0];
    const code = char.codePointAt(0)!;
    if (at > plainFrom) {
      pieces.push(text.slice(plainFrom, at));
      previous = lastCodePoint(text, plainFrom, at);
      emoji = emojiAfter(text, plainFrom, at, emoji);
      tags = previous?.codePointAt(0) === BLACK_FLAG;
    }
    plainFrom = at + char.length;
    const next = text.slice(plainFrom, plainFrom + 2);
    const nextChar = next === '' ? undefined : String.fromCodePoint(next.codePointAt(0)!);
    const betweenLetters = isJoiningScript(previous) && isJoiningScript(nextChar);
    let keep = false;
    if (code === ZWJ) keep = (emoji && isPictographic(nextChar)) || betweenLetters;
    else if (code === ZWNJ) keep = betweenLetters;
    else if (code === 0xfe0e || code === 0xfe0f) keep = previous !== undefined && EMOJI.test(previous);
    else if (code >= 0xe0020 && code <= CANCEL_TAG) keep = tags;
    if (!keep) {
      count += 1;
      continue;
    }
    pieces.push(char);
    previous = char;
    if (code === ZWJ) emoji = false;
    else if (code === 0xfe0f || code >= 0xe0020) emoji = true;
    if (code === CANCEL_TAG) tags = false;
  }
  pieces.push(text.slice(plainFrom));
  return { text: pieces.join(''), count };
}
