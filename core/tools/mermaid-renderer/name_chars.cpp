/*
 * Classifies code points for node ids and class names and measures id-like runs. wordRun steps by
 * whole code points but counts UTF-16 units, so "Ünïcode_1[" gives 9.
 */
#include "core/tools/mermaid-renderer/name_chars.h"

#include "core/lib/json/unicode_letters.h"
#include "core/lib/text/utf16.h"

namespace brambix::mermaid_renderer {

bool isLetterOrDigit(char32_t c) {
  // ASCII is checked directly; only other code points go to the Unicode letter and digit tables.
  if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  return json::isNonAsciiLetter(c) || json::isNonAsciiDigit(c);
}

bool isWordChar(char32_t c) { return c == '_' || isLetterOrDigit(c); }

std::size_t wordRun(std::u16string_view text, std::size_t at, char16_t extra) {
  std::size_t end = at;
  while (end < text.size()) {
    const auto point = text::codePointAt(text, end);
    if (!(isWordChar(point.codePoint) || (extra != 0 && point.codePoint == extra))) break;
    end += point.units;
  }
  return end - at;
}

}  // namespace brambix::mermaid_renderer
