/*
 * Turns hex digit pairs into bytes, skipping white space anywhere, even between the two digits of
 * a pair.
 */
#include "core/lib/checksum/hex_bytes.h"

#include "core/lib/js/whitespace.h"
#include "core/lib/text/hex.h"

namespace brambix::checksum {

Result<std::vector<std::uint8_t>> readHexBytes(std::u16string_view text) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(text.size() / 2);
  int high = -1;  // the first digit of a pair, while its second is awaited
  for (const char16_t unit : text) {
    if (js::isJsWhitespace(unit)) continue;
    // Units of 0x80 and above fail before the narrowing cast, so no non-ASCII unit can read as a
    // digit.
    const int digit = unit < 0x80 ? text::hexDigitValue(static_cast<char>(unit)) : -1;
    if (digit < 0) return makeError(kHexPairsMessage);
    if (high < 0) {
      high = digit;
    } else {
      bytes.push_back(static_cast<std::uint8_t>(high << 4 | digit));
      high = -1;
    }
  }
  // A lone final digit, as in "313", fails the whole text.
  if (high >= 0) return makeError(kHexPairsMessage);
  return bytes;
}

}  // namespace brambix::checksum
