/*
 * Converts text to and from hexadecimal UTF-8 bytes. encodeHexBytes turns the text into UTF-8,
 * hex-encodes the bytes, then separates and cases each digit pair. decodeHexBytes strips prefixes
 * first and separators second, checks every remaining digit, pairs them into bytes and accepts the
 * result only as strict UTF-8.
 */
#include <span>
#include <string>
#include <vector>

#include "core/lib/codec/hex.h"
#include "core/lib/js/whitespace.h"
#include "core/lib/text/hex.h"
#include "core/lib/text/utf16.h"
#include "core/lib/text/utf8_strict.h"
#include "core/tools/escape-tools/escapes.h"

namespace brambix::escape_tools {

std::u16string encodeHexBytes(std::u16string_view text, HexOptions options) {
  const std::string utf8 = text::utf16ToUtf8(text);
  const std::string digits =
      codec::encodeHex(std::span(reinterpret_cast<const std::uint8_t*>(utf8.data()), utf8.size()));
  std::u16string out;
  // Room for two digits plus a space per byte; the last byte has no space, so four digits need
  // only five of the six reserved units.
  out.reserve(digits.size() * 3 / 2);
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    // Spaces fall between pairs, never before the first.
    if (i > 0 && options.spaces) out.push_back(u' ');
    for (std::size_t d = i; d < i + 2; ++d) {
      const char c = digits[d];
      // Among hex digits only the letters are at or above 'a', so 0-9 pass unchanged.
      out.push_back(static_cast<char16_t>(options.upper && c >= 'a' ? c - 'a' + 'A' : c));
    }
  }
  return out;
}

Result<std::u16string> decodeHexBytes(std::u16string_view text) {
  // First every 0x and \x prefix, then the separators, as two passes: "0 x" is not a prefix.
  std::u16string unprefixed;
  unprefixed.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A prefix is removed wherever it appears, with either case of x: "0x41 \X42" leaves "41 42".
    if (i + 1 < text.size() && (text[i] == u'0' || text[i] == u'\\') && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
      ++i;
      continue;
    }
    unprefixed.push_back(text[i]);
  }
  std::string digits;
  digits.reserve(unprefixed.size());
  for (std::size_t i = 0; i < unprefixed.size(); ++i) {
    const char16_t c = unprefixed[i];
    // Separators are dropped anywhere, not only between bytes, so "4-1" reads as the single byte
    // 41.
    if (js::isJsWhitespace(c) || c == u':' || c == u',' || c == u'-') continue;
    // Units at or above 0x80 are refused before the cast to char, which could otherwise wrap them
    // onto a valid digit.
    if (c >= 0x80 || text::hexDigitValue(static_cast<char>(c)) < 0) {
      return makeError("Invalid hex character \"" + text::characterAt(unprefixed, i) + "\". Use only 0-9 and A-F.");
    }
    digits.push_back(static_cast<char>(c));
  }
  // An odd count such as "414" (three digits) is refused before any byte is built.
  if (digits.size() % 2 != 0) {
    return makeError("Hex input has " + std::to_string(digits.size()) +
                     " digits. Each byte needs 2 digits, so the count must be even.");
  }
  std::vector<std::uint8_t> bytes(digits.size() / 2);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    bytes[i] =
        static_cast<std::uint8_t>(text::hexDigitValue(digits[2 * i]) * 16 + text::hexDigitValue(digits[2 * i + 1]));
  }
  auto decoded = text::decodeUtf8Strict(bytes);
  // The UTF-8 error carries no position, unlike the hex character error above.
  if (!decoded) return makeError("The bytes are not valid UTF-8 text.");
  return std::move(*decoded);
}

}  // namespace brambix::escape_tools
