/*
 * Writes bytes as lower-case hexadecimal through a 256-entry table of digit pairs built at compile
 * time. encodeHex sizes a string to two characters a byte and lets encodeHexInto fill it.
 */
#include "core/lib/codec/hex.h"

#include <array>
#include <cstring>

namespace brambix::codec {

namespace {

using DigitPairs = std::array<std::array<char, 2>, 256>;

constexpr DigitPairs makeDigitPairs() {
  constexpr char kDigits[] = "0123456789abcdef";
  DigitPairs pairs{};
  // Byte 167: 167 >> 4 = 10 selects 'a' and 167 & 15 = 7 selects '7', giving "a7".
  for (std::size_t i = 0; i < pairs.size(); ++i) pairs[i] = {kDigits[i >> 4], kDigits[i & 15]};
  return pairs;
}

constexpr DigitPairs kDigitPairs = makeDigitPairs();

}  // namespace

char* encodeHexInto(std::span<const std::uint8_t> bytes, char* out) {
  for (const std::uint8_t byte : bytes) {
    std::memcpy(out, kDigitPairs[byte].data(), 2);
    out += 2;
  }
  return out;
}

std::string encodeHex(std::span<const std::uint8_t> bytes) {
  std::string text(bytes.size() * 2, '\0');
  encodeHexInto(bytes, text.data());
  return text;
}

}  // namespace brambix::codec
