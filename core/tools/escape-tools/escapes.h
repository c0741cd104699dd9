// The Escape Tools' own codecs over UTF-16 text: HTML character references,
// backslash (string-literal) escapes, Unicode escapes and hexadecimal UTF-8
// bytes. Lone surrogates pass through both ways where the format can hold them;
// positions in messages are 1-based UTF-16 code units.
#pragma once

#include <string>
#include <string_view>

#include "core/lib/result.h"

namespace brambix::escape_tools {

// & < > " ' as references; with `nonAscii` every code point above 127 as &#x…;.
std::u16string encodeHtml(std::u16string_view text, bool nonAscii);
// One pass over &#x…; &#…; and &name; (the known names); unknown names stay as written.
std::u16string decodeHtml(std::u16string_view text);

// The inside of a JSON string, plus \u2028 and \u2029.
std::u16string encodeBackslash(std::u16string_view text);
Result<std::u16string> decodeBackslash(std::u16string_view text);

struct UnicodeOptions {
  bool braces = false;    // \u{…} above U+FFFF instead of a surrogate pair
  bool asciiToo = false;  // ASCII as \u00XX too
};
std::u16string encodeUnicode(std::u16string_view text, UnicodeOptions options);
// Only \u sequences are decoded; every other character, backslashes included, stays.
Result<std::u16string> decodeUnicode(std::u16string_view text);

struct HexOptions {
  bool spaces = true;
  bool upper = false;
};
// The UTF-8 bytes (a lone surrogate as EF BF BD, as TextEncoder writes it).
std::u16string encodeHexBytes(std::u16string_view text, HexOptions options);
// Digits with optional 0x or \x prefixes and space, ":", "," or "-" between
// bytes; the bytes must be strict UTF-8 (a byte-order mark is kept).
Result<std::u16string> decodeHexBytes(std::u16string_view text);

}  // namespace brambix::escape_tools
