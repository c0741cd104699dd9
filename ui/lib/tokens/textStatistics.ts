// Plain counts of a text, in one pass over its code points.

export interface TextStatistics {
  /** Unicode code points; a valid surrogate pair counts once. */
  characters: number;
  /** Runs of non-whitespace. */
  words: number;
  /** 0 for empty text, else 1 plus the line breaks ("\r\n" counts once). */
  lines: number;
  /** UTF-8 length. */
  bytes: number;
  cjk: number;
  /** Code points above U+007F that are not CJK. */
  otherNonAscii: number;
}

function isWordSpace(code: number): boolean {
  return (
    code === 0x20 ||
    (code >= 0x09 && code <= 0x0d) ||
    code === 0x85 ||
    code === 0xa0 ||
    code === 0x1680 ||
    (code >= 0x2000 && code <= 0x200a) ||
    code === 0x2028 ||
    code === 0x2029 ||
    code === 0x202f ||
    code === 0x205f ||
    code === 0x3000 ||
    code === 0xfeff
  );
}

function isCjk(code: number): boolean {
  return (
    (code >= 0x3040 && code <= 0x30ff) ||
    (code >= 0x3400 && code <= 0x4dbf) ||
    (code >= 0x4e00 && code <= 0x9fff) ||
    (code >= 0xac00 && code <= 0xd7af) ||
    (code >= 0xf900 && code <= 0xfaff) ||
    (code >= 0x20000 && code <= 0x3134f)
  );
}

function utf8Length(code: number): number {
  if (code < 0x80) return 1;
  if (code < 0x800) return 2;
  return code < 0x10000 ? 3 : 4;
}

export function textStatistics(text: string): TextStatistics {
  let characters = 0;
  let words = 0;
  let breaks = 0;
  let bytes = 0;
  let cjk = 0;
  let otherNonAscii = 0;
  let inWord = false;
  for (let i = 0; i < text.length; i++) {
    let code = text.charCodeAt(i);
    if (code >= 0xd800 && code <= 0xdbff && i + 1 < text.length) {
      const low = text.charCodeAt(i + 1);
      if (low >= 0xdc00 && low <= 0xdfff) {
        code = 0x10000 + ((code - 0xd800) << 10) + (low - 0xdc00);
        i++;
      }
    }
    characters++;
    // A lone surrogate becomes U+FFFD in UTF-8: three bytes, as for any BMP code unit.
    bytes += utf8Length(code);
    if (code === 0x0a || (code === 0x0d && text.charCodeAt(i + 1) !== 0x0a)) breaks++;
    if (isWordSpace(code)) {
      inWord = false;
    } else if (!inWord) {
      inWord = true;
      words++;
    }
    if (code > 0x7f) {
      if (isCjk(code)) cjk++;
      else otherNonAscii++;
    }
  }
  return { characters, words, lines: text === '' ? 0 : breaks + 1, bytes, cjk, otherNonAscii };
}
