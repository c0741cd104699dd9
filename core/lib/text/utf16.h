// Conversions between UTF-8 (files, the command line) and UTF-16 code units
// (the interface's strings). Text inside the core is UTF-16 wherever positions
// matter, because the interface counts columns in code units.
#pragma once

#include <string>
#include <string_view>

namespace brambix::text {

// Malformed UTF-8 becomes U+FFFD per maximal subpart, as TextDecoder does.
std::u16string utf8ToUtf16(std::string_view utf8);

// Lone surrogates become U+FFFD, as TextEncoder does.
std::string utf16ToUtf8(std::u16string_view utf16);

// UTF-16 code units stored little-endian, two bytes each; an odd last byte is
// left out. Lone surrogates are kept.
std::u16string utf16LeUnits(std::string_view bytes);

// Appends one code point as UTF-16 (a surrogate pair above U+FFFF).
void appendUtf16(std::u16string& out, char32_t codePoint);

// Appends one code point as UTF-8; a surrogate code point becomes its own
// three-byte sequence (callers that must refuse those check first).
void appendUtf8(std::string& out, char32_t codePoint);

// The code point that starts at `at` (a pair read as one; a lone surrogate as
// itself) and the number of code units it takes.
struct CodePointAt {
  char32_t codePoint;
  std::size_t units;
};
CodePointAt codePointAt(std::u16string_view text, std::size_t at);

// That code point as UTF-8, for quoting it in a message (a lone surrogate as U+FFFD).
std::string characterAt(std::u16string_view text, std::size_t at);

inline bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
inline bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace brambix::text
