/*
 * Turns pasted text into bytes for the decoder. inputBytes caps the length and dispatches to the
 * hex, Base64 or PEM reader. The PEM reader checks the armor lines and hands the body to the
 * Base64 reader. JavaScript whitespace is removed before hex or Base64 is parsed, and each
 * malformed input ends in its format's message.
 */
#include "core/tools/asn1-inspector/input_bytes.h"

#include <string>

#include "core/lib/codec/base64.h"
#include "core/lib/js/whitespace.h"
#include "core/lib/text/hex.h"

namespace brambix::asn1_inspector {
namespace {

// Every unit isJsWhitespace accepts is removed, so digits may be spaced or split across lines.
std::u16string withoutWhitespace(std::u16string_view text) {
  std::u16string kept;
  kept.reserve(text.size());
  for (const char16_t unit : text)
    if (!js::isJsWhitespace(unit)) kept.push_back(unit);
  return kept;
}

Result<std::vector<std::uint8_t>> hexBytes(std::u16string_view text) {
  const std::u16string digits = withoutWhitespace(text);
  // Units outside ASCII are rejected before the narrowing cast; otherwise U+0130 would narrow to
  // '0'.
  const auto digit = [](char16_t unit) { return unit < 0x80 ? text::hexDigitValue(static_cast<char>(unit)) : -1; };
  // The count is checked after whitespace is removed, so "0a 1" has three digits and fails.
  if (digits.size() % 2 != 0) return makeError(std::string(kHexMessage));
  std::vector<std::uint8_t> bytes;
  bytes.reserve(digits.size() / 2);
  for (std::size_t at = 0; at < digits.size(); at += 2) {
    const int high = digit(digits[at]);
    const int low = digit(digits[at + 1]);
    if (high < 0 || low < 0) return makeError(std::string(kHexMessage));
    // For example, "3f" gives 3 << 4 | 15 = 63.
    bytes.push_back(static_cast<std::uint8_t>(high << 4 | low));
  }
  return bytes;
}

bool isBase64Letter(char16_t unit) {
  return (unit >= u'A' && unit <= u'Z') || (unit >= u'a' && unit <= u'z') || (unit >= u'0' && unit <= u'9') ||
         unit == u'+' || unit == u'/';
}

// Standard Base64 only: the shared decoder is lenient (URL-safe letters, padding
// anywhere near the end), so the shape is checked here before it decodes.
Result<std::vector<std::uint8_t>> base64Bytes(std::u16string_view text) {
  const std::u16string data = withoutWhitespace(text);
  std::size_t letters = data.size();
  while (letters > 0 && data[letters - 1] == u'=') --letters;
  const std::size_t padding = data.size() - letters;
  // At least one letter and at most two "=" are required. letters % 4 != 1 because one leftover
  // letter holds only six bits, too few for a byte: 5 letters fail, while 6 decode.
  bool valid = letters > 0 && padding <= 2 && letters % 4 != 1;
  for (std::size_t at = 0; valid && at < letters; ++at) valid = isBase64Letter(data[at]);
  if (!valid) return makeError(std::string(kBase64Message));
  // The decoder is given the whitespace-free text, and its own failure also maps to the Base64
  // message.
  auto bytes = codec::decodeBase64(std::u16string_view(data));
  if (!bytes) return makeError(std::string(kBase64Message));
  return bytes;
}

// Labels may use only uppercase letters, digits and spaces.
bool isLabelCharacter(char16_t unit) {
  return (unit >= u'A' && unit <= u'Z') || (unit >= u'0' && unit <= u'9') || unit == u' ';
}

// The whole trimmed text must be one block: "-----BEGIN L-----", a body without
// dashes runs, then "-----END L-----" and nothing after it.
Result<std::vector<std::uint8_t>> pemBytes(std::u16string_view text) {
  const std::u16string_view trimmed = js::trimJs(text);
  constexpr std::u16string_view begin = u"-----BEGIN ";
  constexpr std::u16string_view dashes = u"-----";
  const auto fail = [] { return makeError(std::string(kPemMessage)); };
  if (!trimmed.starts_with(begin)) return fail();
  // The label ends at the first run of five dashes after BEGIN.
  const std::size_t labelEnd = trimmed.find(dashes, begin.size());
  if (labelEnd == std::u16string_view::npos) return fail();
  const std::u16string_view label = trimmed.substr(begin.size(), labelEnd - begin.size());
  if (label.empty()) return fail();
  for (const char16_t unit : label)
    if (!isLabelCharacter(unit)) return fail();
  // The end line must repeat the label exactly.
  const std::u16string end = std::u16string(u"-----END ") + std::u16string(label) + std::u16string(dashes);
  if (!trimmed.ends_with(end)) return fail();
  const std::size_t bodyStart = labelEnd + dashes.size();
  // "-----BEGIN X-----END X-----" (27 units) does end with the end marker, but its body would
  // start at 17 and the marker needs 15 units: 32 > 27, so it fails.
  if (bodyStart + end.size() > trimmed.size()) return fail();
  const std::u16string_view body = trimmed.substr(bodyStart, trimmed.size() - end.size() - bodyStart);
  // Dashes in the body mean a second block or a broken armor line.
  if (body.find(dashes) != std::u16string_view::npos) return fail();
  // Line breaks in the body are removed by the Base64 reader.
  return base64Bytes(body);
}

}  // namespace

Result<std::vector<std::uint8_t>> inputBytes(std::u16string_view text, InputFormat format) {
  // The length cap applies before any format is parsed.
  if (text.size() > kMaxInputCharacters) return makeError(std::string(kInputTooLongMessage));
  switch (format) {
    case InputFormat::Hex: return hexBytes(text);
    case InputFormat::Base64: return base64Bytes(text);
    // Pem, and any value outside the three cases, reaches pemBytes below.
    case InputFormat::Pem: break;
  }
  return pemBytes(text);
}

}  // namespace brambix::asn1_inspector
