#include "core/lib/json/string_text.h"

#include <cstdint>

#include "core/lib/text/utf16.h"

namespace brambix::json {

bool StringText::joinWithTrailingHigh(char32_t low) {
  const std::size_t n = text_.size();
  if (n < 3) return false;
  const auto b0 = static_cast<std::uint8_t>(text_[n - 3]);
  const auto b1 = static_cast<std::uint8_t>(text_[n - 2]);
  const auto b2 = static_cast<std::uint8_t>(text_[n - 1]);
  if (b0 != 0xED || b1 < 0xA0 || b1 > 0xAF) return false;
  const char32_t high = 0xD800 + (static_cast<char32_t>(b1 & 0x0F) << 6) + (b2 & 0x3F);
  text_.resize(n - 3);
  text::appendUtf8(text_, 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00));
  return true;
}

void StringText::appendCodePoint(char32_t cp) {
  if (cp >= 0xDC00 && cp <= 0xDFFF && joinWithTrailingHigh(cp)) return;
  text::appendUtf8(text_, cp);
}

void StringText::appendRaw(std::string_view bytes) {
  if (bytes.size() >= 3 && static_cast<std::uint8_t>(bytes[0]) == 0xED && static_cast<std::uint8_t>(bytes[1]) >= 0xB0) {
    const char32_t low = 0xDC00 + (static_cast<char32_t>(bytes[1] & 0x0F) << 6) + (bytes[2] & 0x3F);
    if (joinWithTrailingHigh(low)) bytes.remove_prefix(3);
  }
  text_.append(bytes);
}

}  // namespace brambix::json
