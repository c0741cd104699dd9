/*
 * Converts between text and percent-escapes: encodeUri writes kept characters as they are and
 * every other code point as one %XY escape per UTF-8 byte, and decodeUri turns each run of escapes
 * back into one code point. The keep sets are built from isUnreservedMark, kReserved and "#", and
 * keptByEncode and keptAsEscape choose among them by scope. Both stop at the first fault and
 * return an empty failing result that carries the fault's offset.
 */
#include "core/lib/js/uri.h"

#include <array>
#include <cstdint>
#include <span>

#include "core/lib/text/hex.h"
#include "core/lib/text/utf16.h"
#include "core/lib/text/utf8_strict.h"

namespace brambix::js {

namespace {

bool isUnreservedMark(char16_t c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
         std::u16string_view(u"-_.!~*'()").find(c) != std::u16string_view::npos;
}

constexpr std::u16string_view kReserved = u";/?:@&=+$,";

// Checked on single code units, which is enough because every kept character is ASCII. Full scope
// adds the reserved set and "#", so "a/b?c" stays as it is, while the component form gives
// "a%2Fb%3Fc".
bool keptByEncode(char16_t c, UriScope scope) {
  if (isUnreservedMark(c)) return true;
  return scope == UriScope::Full && (kReserved.find(c) != std::u16string_view::npos || c == u'#');
}

// Kept as an escape by decodeURI: the reserved set and "#".
bool keptAsEscape(char16_t c, UriScope scope) {
  return scope == UriScope::Full && (kReserved.find(c) != std::u16string_view::npos || c == u'#');
}

void appendEscape(std::u16string& out, std::uint8_t byte) {
  // Uppercase digits: the byte 0xE9 becomes "%E9".
  static constexpr char16_t kHex[] = u"0123456789ABCDEF";
  out.push_back(u'%');
  out.push_back(kHex[byte >> 4]);
  out.push_back(kHex[byte & 0xF]);
}

// The byte of "%XY" at `at`, or -1.
int escapeAt(std::u16string_view text, std::size_t at) {
  // Needs the "%" and two more units inside text. For "%4" (size 2) at 0, 0 + 2 >= 2 gives -1,
  // while "%41" gives 0x41.
  if (at + 2 >= text.size() || text[at] != u'%') return -1;
  // Units of 0x80 and above are rejected before the narrowing cast, so no wide unit can alias a
  // hex digit.
  const auto digit = [](char16_t c) { return c < 0x80 ? text::hexDigitValue(static_cast<char>(c)) : -1; };
  const int high = digit(text[at + 1]), low = digit(text[at + 2]);
  return high < 0 || low < 0 ? -1 : high * 16 + low;
}

}  // namespace

UriResult encodeUri(std::u16string_view text, UriScope scope) {
  UriResult result;
  result.text.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const char16_t c = text[at];
    if (keptByEncode(c, scope)) {
      result.text.push_back(c);
      ++at;
      continue;
    }
    // The unit is not kept, so the whole code point is taken, and a surrogate pair counts as two
    // units. U+00E9 becomes the bytes C3 A9 and so "%C3%A9".
    const auto [codePoint, units] = text::codePointAt(text, at);
    // A code point in the surrogate range is a lone surrogate, and the offset is its unit.
    if (codePoint >= 0xD800 && codePoint <= 0xDFFF) return {false, {}, at};
    std::string utf8;
    text::appendUtf8(utf8, codePoint);
    for (char byte : utf8) appendEscape(result.text, static_cast<std::uint8_t>(byte));
    at += units;
  }
  return result;
}

UriResult decodeUri(std::u16string_view text, UriScope scope) {
  UriResult result;
  result.text.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    if (text[at] != u'%') {
      result.text.push_back(text[at++]);
      continue;
    }
    const std::size_t start = at;
    const int first = escapeAt(text, at);
    if (first < 0) return {false, {}, start};
    // A single-byte escape. In Full scope "%2F" stays "%2F" with its digits as written, while
    // "%41" becomes "A" in either scope.
    if (first < 0x80) {
      const auto c = static_cast<char16_t>(first);
      if (keptAsEscape(c, scope)) {
        result.text.append(text.substr(start, 3));
      } else {
        result.text.push_back(c);
      }
      at += 3;
      continue;
    }
    const int length = text::utf8SequenceLength(static_cast<std::uint8_t>(first));
    std::array<std::uint8_t, 4> bytes{static_cast<std::uint8_t>(first)};
    // A byte of 0x80 or above must start a sequence of at least two bytes; otherwise the run fails
    // at its first "%".
    if (length < 2) return {false, {}, start};
    for (int i = 1; i < length; ++i) {
      // The later escapes follow back to back, three units apart. For "%C3%A9" the second byte is
      // read at start + 3 and must have the 10xxxxxx form.
      const int next = escapeAt(text, start + 3 * static_cast<std::size_t>(i));
      if (next < 0 || (next & 0xC0) != 0x80) return {false, {}, start};
      bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(next);
    }
    const auto codePoint =
        text::decodeUtf8Sequence(std::span<const std::uint8_t>(bytes.data(), static_cast<std::size_t>(length)));
    // decodeUtf8Sequence has the last word on the assembled bytes. As with the checks above, a
    // failure reports the "%" of the run's first escape, not the escape that broke it.
    if (!codePoint) return {false, {}, start};
    text::appendUtf16(result.text, *codePoint);
    // Skips the whole run, so a two-byte sequence moves six units.
    at = start + 3 * static_cast<std::size_t>(length);
  }
  return result;
}

}  // namespace brambix::js
