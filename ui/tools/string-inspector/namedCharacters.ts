// The hard-to-see characters that get a name, and the rules for those without one.
export type Flag = 'invisible' | 'control' | 'bidi';

export interface CharacterName {
  abbr: string;
  label: string;
  flag: Flag | null;
}

const I: Flag = 'invisible';
const C: Flag = 'control';
const B: Flag = 'bidi';

const NAMED: [number, string, string, Flag | null][] = [
  [0x0000, 'NUL', 'Null', C],
  [0x0009, 'TAB', 'Tab', null],
  [0x000a, 'LF', 'Line feed', null],
  [0x000b, 'VT', 'Vertical tab', C],
  [0x000c, 'FF', 'Form feed', C],
  [0x000d, 'CR', 'Carriage return', null],
  [0x001b, 'ESC', 'Escape', C],
  [0x0020, 'SP', 'Space', null],
  [0x007f, 'DEL', 'Delete', C],
  [0x0085, 'NEL', 'Next line', C],
  [0x00a0, 'NBSP', 'No-break space', I],
  [0x00ad, 'SHY', 'Soft hyphen', I],
  [0x034f, 'CGJ', 'Combining grapheme joiner', I],
  [0x061c, 'ALM', 'Arabic letter mark', B],
  [0x115f, 'HCF', 'Hangul choseong filler', I],
  [0x1160, 'HJF', 'Hangul jungseong filler', I],
  [0x180e, 'MVS', 'Mongolian vowel separator', I],
  [0x2000, 'NQSP', 'En quad', I],
  [0x2001, 'MQSP', 'Em quad', I],
  [0x2002, 'ENSP', 'En space', I],
  [0x2003, 'EMSP', 'Em space', I],
  [0x2004, '3/MSP', 'Three-per-em space', I],
  [0x2005, '4/MSP', 'Four-per-em space', I],
  [0x2006, '6/MSP', 'Six-per-em space', I],
  [0x2007, 'FSP', 'Figure space', I],
  [0x2008, 'PSP', 'Punctuation space', I],
  [0x2009, 'THSP', 'Thin space', I],
  [0x200a, 'HSP', 'Hair space', I],
  [0x200b, 'ZWSP', 'Zero-width space', I],
  [0x200c, 'ZWNJ', 'Zero-width non-joiner', I],
  [0x200d, 'ZWJ', 'Zero-width joiner', I],
  [0x200e, 'LRM', 'Left-to-right mark', B],
  [0x200f, 'RLM', 'Right-to-left mark', B],
  [0x2028, 'LSEP', 'Line separator', I],
  [0x2029, 'PSEP', 'Paragraph separator', I],
  [0x202a, 'LRE', 'Left-to-right embedding', B],
  [0x202b, 'RLE', 'Right-to-left embedding', B],
  [0x202c, 'PDF', 'Pop directional formatting', B],
  [0x202d, 'LRO', 'Left-to-right override', B],
  [0x202e, 'RLO', 'Right-to-left override', B],
  [0x202f, 'NNBSP', 'Narrow no-break space', I],
  [0x205f, 'MMSP', 'Medium mathematical space', I],
  [0x2060, 'WJ', 'Word joiner', I],
  [0x2061, 'FA', 'Function application', I],
  [0x2062, 'IT', 'Invisible times', I],
  [0x2063, 'IS', 'Invisible separator', I],
  [0x2064, 'IP', 'Invisible plus', I],
  [0x2066, 'LRI', 'Left-to-right isolate', B],
  [0x2067, 'RLI', 'Right-to-left isolate', B],
  [0x2068, 'FSI', 'First strong isolate', B],
  [0x2069, 'PDI', 'Pop directional isolate', B],
  [0x3000, 'IDSP', 'Ideographic space', I],
  [0x3164, 'HF', 'Hangul filler', I],
  [0xfeff, 'BOM', 'Byte order mark (zero-width no-break space)', I],
  [0xffa0, 'HWHF', 'Halfwidth Hangul filler', I],
  [0xfffc, 'OBJ', 'Object replacement character', I],
  [0xfffd, 'FFFD', 'Replacement character', null],
];

const TABLE = new Map<number, CharacterName>(NAMED.map(([code, abbr, label, flag]) => [code, { abbr, label, flag }]));

const hex2 = (code: number) => code.toString(16).toUpperCase().padStart(2, '0');

/** The named entry of a code point, from the table or by rule; null when it has none. */
export function characterName(code: number): CharacterName | null {
  const named = TABLE.get(code);
  if (named) return named;
  if (code >= 0xfe00 && code <= 0xfe0f) {
    const n = code - 0xfe00 + 1;
    return { abbr: `VS${n}`, label: `Variation selector ${n}`, flag: null };
  }
  if (code >= 0xe0000 && code <= 0xe007f) return { abbr: 'TAG', label: 'Tag character', flag: I };
  if (code < 0x20 || (code >= 0x80 && code <= 0x9f)) return { abbr: `^${hex2(code)}`, label: 'Control character', flag: C };
  return null;
}

export const FLAG_LABELS: Record<Flag, string> = { invisible: 'Invisible', control: 'Control', bidi: 'Bidi control' };
