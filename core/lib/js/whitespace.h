// The JavaScript whitespace set (WhiteSpace and LineTerminator), as
// String.prototype.trim removes it.
#pragma once

#include <string_view>

namespace brambix::js {

constexpr bool isJsWhitespace(char16_t unit) {
  switch (unit) {
    case 0x0009:
    case 0x000A:
    case 0x000B:
    case 0x000C:
    case 0x000D:
    case 0x0020:
    case 0x00A0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
    case 0xFEFF: return true;
    default: return unit >= 0x2000 && unit <= 0x200A;
  }
}

std::u16string_view trimJs(std::u16string_view text);
std::u16string_view trimJsStart(std::u16string_view text);
std::u16string_view trimJsEnd(std::u16string_view text);

// The same trim over UTF-8 text (a byte that is not valid UTF-8 is no whitespace).
std::string_view trimJsUtf8(std::string_view text);

}  // namespace brambix::js
