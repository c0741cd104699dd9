#include "core/lib/js/whitespace.h"

namespace brambix::js {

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
