// Lower-casing whole texts: the one context rule of String.prototype.toLowerCase
// (Unicode's Final_Sigma) on top of the per-code-point table.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/lib/js/lower_case.h"
#include "core/lib/text/utf16.h"
#include "core/lib/text/utf8_strict.h"

namespace brambix::js {
namespace {

constexpr char32_t kCapitalSigma = 0x3A3;
constexpr char32_t kFinalSigma = 0x3C2;
constexpr char32_t kNotText = 0xFFFFFFFF;  // a byte that is not UTF-8: neither cased nor ignorable

std::uint8_t byteAt(std::string_view text, std::size_t at) { return static_cast<std::uint8_t>(text[at]); }

// The code point that starts at `at`, and its length; a stray byte is kNotText.
char32_t decodeForward(std::string_view text, std::size_t at, std::size_t& length) {
  length = 1;
  const std::uint8_t lead = byteAt(text, at);
  if (lead < 0x80) return lead;
  const auto size = static_cast<std::size_t>(text::utf8SequenceLength(lead));
  if (size == 0 || at + size > text.size()) return kNotText;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data() + at);
  const auto decoded = text::decodeUtf8Sequence({bytes, size});
  if (!decoded) return kNotText;
  length = size;
  return *decoded;
}

// The code point that ends at `end`, and its length; a stray byte is kNotText.
char32_t decodeBackward(std::string_view text, std::size_t end, std::size_t& length) {
  length = 1;
  if (byteAt(text, end - 1) < 0x80) return byteAt(text, end - 1);
  for (std::size_t size = 2; size <= 4 && size <= end; ++size) {
    if (static_cast<std::size_t>(text::utf8SequenceLength(byteAt(text, end - size))) != size) continue;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data() + end - size);
    const auto decoded = text::decodeUtf8Sequence({bytes, size});
    if (!decoded) return kNotText;
    length = size;
    return *decoded;
  }
  return kNotText;
}

// A cased letter before [begin, end), and none after it, case-ignorable
// characters skipped on both sides.
bool endsWord(std::string_view text, std::size_t begin, std::size_t end) {
  bool casedBefore = false;
  for (std::size_t at = begin, length = 0; at > 0; at -= length) {
    const char32_t c = decodeBackward(text, at, length);
    if (c != kNotText && isCaseIgnorable(c)) continue;
    casedBefore = c != kNotText && isCased(c);
    break;
  }
  if (!casedBefore) return false;
  for (std::size_t at = end, length = 0; at < text.size(); at += length) {
    const char32_t c = decodeForward(text, at, length);
    if (c != kNotText && isCaseIgnorable(c)) continue;
    return c == kNotText || !isCased(c);
  }
  return true;
}

}  // namespace

void appendLowerCase(std::string_view utf8, std::string& out) {
  for (std::size_t at = 0, length = 0; at < utf8.size(); at += length) {
    const char32_t c = decodeForward(utf8, at, length);
    if (c < 'A' || c == kNotText) {
      out.append(utf8.substr(at, length));
    } else if (c == kCapitalSigma && endsWord(utf8, at, at + length)) {
      text::appendUtf8(out, kFinalSigma);
    } else {
      const LowerCase lower = lowerCase(c);
      text::appendUtf8(out, lower.to);
      if (lower.second) text::appendUtf8(out, lower.second);
    }
  }
}

}  // namespace brambix::js
