#include "core/tools/compression/input.h"

#include <string>

#include "core/lib/codec/base64.h"
#include "core/lib/js/whitespace.h"
#include "core/lib/text/hex.h"
#include "core/lib/text/utf16.h"
#include "core/tools/compression/formats.h"

namespace brambix::compression {
namespace {

bool isSeparatorPrefix(std::string_view text, std::size_t at) {
  if (at + 1 >= text.size()) return false;
  const char second = text[at + 1];
  return (text[at] == '0' || text[at] == '\\') && (second == 'x' || second == 'X');
}

// The hex digits left after removing the separators, or nothing when what is
// left is not an even run of hex digits.
std::optional<std::vector<std::uint8_t>> readHex(std::string_view utf8) {
  const std::u16string text = text::utf8ToUtf16(utf8);
  std::string digits;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char16_t unit = text[at];
    if (unit == u':' || js::isJsWhitespace(unit)) continue;
    if (unit > 0x7F) return std::nullopt;
    digits.push_back(static_cast<char>(unit));
  }
  // "0x" and "\x" go after whitespace is out, so that "0 x" does not count but
  // "0x1f0x8b" does; a digit pair such as "0x" never survives as data anyway.
  std::string cleaned;
  for (std::size_t at = 0; at < digits.size(); ++at) {
    if (isSeparatorPrefix(digits, at)) {
      ++at;
      continue;
    }
    cleaned.push_back(digits[at]);
  }
  if (cleaned.empty() || cleaned.size() % 2 != 0) return std::nullopt;
  std::vector<std::uint8_t> bytes(cleaned.size() / 2);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const int high = text::hexDigitValue(cleaned[2 * i]);
    const int low = text::hexDigitValue(cleaned[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes[i] = static_cast<std::uint8_t>(high << 4 | low);
  }
  return bytes;
}

bool startsWithGzipBase64(const std::vector<std::uint8_t>& bytes) {
  return bytes.size() > 4 && bytes[0] == 'H' && bytes[1] == '4' && bytes[2] == 's' && bytes[3] == 'I';
}

}  // namespace

Result<CompressedInput> readCompressedText(std::string_view utf8) {
  if (auto hex = readHex(utf8)) return CompressedInput{std::move(*hex), Source::hex};
  auto once = codec::decodeBase64(utf8);
  if (!once) return makeError(std::string(kInputMessage));
  if (!looksLikeGzip(once.value()) && startsWithGzipBase64(once.value())) {
    const auto& inner = once.value();
    auto twice = codec::decodeBase64(std::string_view(reinterpret_cast<const char*>(inner.data()), inner.size()));
    if (twice) return CompressedInput{std::move(twice.value()), Source::base64Twice};
  }
  return CompressedInput{std::move(once.value()), Source::base64};
}

}  // namespace brambix::compression
