/*
 * Trims the JavaScript whitespace set from both ends of text given either as UTF-16 code units,
 * where each such character is one unit, or as UTF-8 bytes. Bytes are decoded one two- or
 * three-byte sequence at a time, because every non-ASCII member of the set lies in U+0080..U+FFFF.
 * The UTF-8 trim scans forward with spaceAt and then backward with spaceBefore, and every function
 * returns a view into its input.
 */
#include "core/lib/js/whitespace.h"

namespace brambix::js {
namespace {

// The code unit of a two- or three-byte UTF-8 sequence; 0 when the bytes are no such sequence.
char16_t unitOf(std::string_view text, std::size_t at, std::size_t length) {
  if (at + length > text.size()) return 0;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  for (std::size_t i = 1; i < length; ++i)
    if ((byte(i) & 0xC0) != 0x80) return 0;
  // For example, C2 A0 gives (0x02 << 6) | 0x20 = 0xA0, and E3 80 80 gives 0x3 << 12 = 0x3000.
  if (length == 2 && (byte(0) & 0xE0) == 0xC0) return static_cast<char16_t>((byte(0) & 0x1F) << 6 | (byte(1) & 0x3F));
  if (length == 3 && (byte(0) & 0xF0) == 0xE0)
    return static_cast<char16_t>((byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F));
  return 0;
}

// The byte length of the whitespace character starting at `at`, or 0.
std::size_t spaceAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return isJsWhitespace(lead) ? 1 : 0;
  // At most one length can match, since the lead byte's bit pattern fixes it. The unit >= 0x80
  // check keeps a multi-byte decode from counting as an ASCII space.
  for (std::size_t length : {std::size_t{2}, std::size_t{3}}) {
    const char16_t unit = unitOf(text, at, length);
    if (unit >= 0x80 && isJsWhitespace(unit)) return length;
  }
  return 0;
}

// The byte length of the whitespace character ending just before `end`, or 0.
std::size_t spaceBefore(std::string_view text, std::size_t end) {
  const auto last = static_cast<unsigned char>(text[end - 1]);
  if (last < 0x80) return isJsWhitespace(last) ? 1 : 0;
  for (std::size_t length : {std::size_t{2}, std::size_t{3}}) {
    // Near the start of text there may be too few bytes for the longer form.
    if (end < length) break;
    const char16_t unit = unitOf(text, end - length, length);
    if (unit >= 0x80 && isJsWhitespace(unit)) return length;
  }
  return 0;
}

}  // namespace

std::string_view trimJsUtf8(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t length = spaceAt(text, start);
    if (length == 0) break;
    start += length;
  }
  std::size_t end = text.size();
  while (end > start) {
    const std::size_t length = spaceBefore(text, end);
    // A trailing character is removed only when it lies wholly at or after start, so the backward
    // scan never reaches into bytes that the forward scan stopped at.
    if (length == 0 || end - length < start) break;
    end -= length;
  }
  return text.substr(start, end - start);
}

std::u16string_view trimJsStart(std::u16string_view text) {
  std::size_t start = 0;
  while (start < text.size() && isJsWhitespace(text[start])) ++start;
  return text.substr(start);
}

std::u16string_view trimJsEnd(std::u16string_view text) {
  std::size_t end = text.size();
  while (end > 0 && isJsWhitespace(text[end - 1])) --end;
  return text.substr(0, end);
}

std::u16string_view trimJs(std::u16string_view text) { return trimJsEnd(trimJsStart(text)); }

}  // namespace brambix::js
