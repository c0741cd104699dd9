// Upper-case hexadecimal digits of a code point or code unit, as the HTML and
// Unicode escapes write them.
#pragma once

#include <string>

namespace brambix::escape_tools {

// At least `minimum` digits, zero-padded ("E9" or, with 4, "00E9").
inline std::u16string upperHexDigits(char32_t value, std::size_t minimum = 1) {
  static constexpr char16_t kHex[] = u"0123456789ABCDEF";
  std::u16string digits;
  for (; value != 0; value >>= 4) digits.insert(digits.begin(), kHex[value & 0xF]);
  if (digits.size() < minimum) digits.insert(0, minimum - digits.size(), u'0');
  return digits;
}

}  // namespace brambix::escape_tools
