/*
 * Converts field text between UTF-16, code points and UTF-8 for the chmod readers. Field text is
 * trimmed with JavaScript's white-space rules, and text for messages is converted and quoted.
 */
#include "core/tools/chmod-calculator/input_text.h"

#include "core/lib/js/whitespace.h"
#include "core/lib/text/utf16.h"

namespace brambix::chmod {

std::u32string codePoints(std::u16string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (text::isHighSurrogate(unit) && i + 1 < text.size() && text::isLowSurrogate(text[i + 1])) {
      // For the pair D83D DE00, 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      out += static_cast<char32_t>(0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else {
      // A surrogate without its partner is copied as its own value; utf8Of later writes it as
      // U+FFFD.
      out += unit;
    }
  }
  return out;
}

std::u32string_view trimmed(std::u32string_view text) {
  // Code points above 0xFFFF are never white space, so only BMP characters are passed to the
  // JavaScript test.
  const auto space = [](char32_t c) { return c <= 0xFFFF && js::isJsWhitespace(static_cast<char16_t>(c)); };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

std::string utf8Of(std::u32string_view text) {
  std::string out;
  // Lone surrogates cannot be encoded in UTF-8, so they become U+FFFD.
  for (const char32_t c : text) text::appendUtf8(out, c >= 0xD800 && c <= 0xDFFF ? U'\uFFFD' : c);
  return out;
}

std::string quoted(std::u32string_view text) { return "\"" + utf8Of(text) + "\""; }
std::string quoted(char32_t c) { return quoted(std::u32string_view(&c, 1)); }

}  // namespace brambix::chmod
