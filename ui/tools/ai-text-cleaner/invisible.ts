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

function startsEmojiContext(code: number, char: string, inContext: boolean): boolean {
  if ((code > 0xff && PICTOGRAPHIC.test(char)) || (code >= 0x1f3fb && code <= 0x1f3ff) || code === 0x20e3) return true;
  return inContext && code >= 0x1f1e6 && code <= 0x1f1ff;
}

export function removeInvisible(text: string): Counted {
  if (!CANDIDATE.test(text)) return { text, count: 0 };
  const chars = Array.from(text);
  const kept: string[] = [];
  let previous: string | undefined;
  let emoji = false;
  let tags = false;
  let count = 0;
  for (let i = 0; i < chars.length; i++) {
    const char = chars[i];
    const code = char.codePointAt(0)!;
    if (!isCandidate(char)) {
      tags = code === BLACK_FLAG;
      emoji = startsEmojiContext(code, char, emoji);
      kept.push(char);
      previous = char;
      continue;
    }
    const next = chars[i + 1];
    const betweenLetters = isJoiningScript(previous) && isJoiningScript(next);
    let keep = false;
    if (code === ZWJ) keep = (emoji && isPictographic(next)) || betweenLetters;
    else if (code === ZWNJ) keep = betweenLetters;
    else if (code === 0xfe0e || code === 0xfe0f) keep = previous !== undefined && EMOJI.test(previous);
    else if (code >= 0xe0020 && code <= CANCEL_TAG) keep = tags;
    if (!keep) {
      count += 1;
      continue;
    }
    kept.push(char);
    previous = char;
    if (code === ZWJ) emoji = false;
    else if (code === 0xfe0f || code >= 0xe0020) emoji = true;
    if (code === CANCEL_TAG) tags = false;
  }
  return { text: kept.join(''), count };
}
