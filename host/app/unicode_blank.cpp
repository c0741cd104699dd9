/*
 * Decodes UTF-8 one code point at a time with strict checks, and uses that decoder both to
 * validate bytes and to decide whether every code point is Unicode white space.
 */
#include "host/app/unicode_blank.h"

#include <cstdint>

namespace brambix::host {
namespace {

// The 25 code points with the White_Space property.
bool isWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Decodes the code point at `i` and moves past it; nothing on malformed input.
bool nextCodePoint(std::string_view s, std::size_t& i, char32_t& out) {
  const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(s[at]); };
  const std::uint8_t lead = byte(i);
  int extra;
  char32_t min;
  if (lead < 0x80) {
    out = lead;
    ++i;
    return true;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1, min = 0x80, out = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2, min = 0x800, out = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3, min = 0x10000, out = lead & 0x07;
  } else {
    return false;
  }
  // At least `extra` bytes must remain after the lead: a lead 0xE2 with only one byte after it
  // fails.
  if (s.size() - i <= static_cast<std::size_t>(extra)) return false;
  for (int k = 1; k <= extra; ++k) {
    const std::uint8_t next = byte(i + k);
    if ((next & 0xC0) != 0x80) return false;
    out = (out << 6) | (next & 0x3F);
  }
  // `min` rejects overlong encodings; E0 80 80 decodes to 0, below 0x800.
  if (out < min || out > 0x10FFFF || (out >= 0xD800 && out <= 0xDFFF)) return false;
  i += extra + 1;
  return true;
}

}  // namespace

bool isBlank(std::string_view utf8) {
  std::size_t i = 0;
  char32_t c;
  while (i < utf8.size()) {
    if (!nextCodePoint(utf8, i, c)) return false;
    if (!isWhiteSpace(c)) return false;
  }
  return true;
}

bool isValidUtf8(std::string_view bytes) {
  std::size_t i = 0;
  char32_t c;
  while (i < bytes.size()) {
    if (!nextCodePoint(bytes, i, c)) return false;
  }
  return true;
}

}  // namespace brambix::host
