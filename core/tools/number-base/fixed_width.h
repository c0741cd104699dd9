// A value as a fixed-width two's-complement integer (8, 16, 32 or 64 bits).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/lib/bigint/bigint.h"
#include "core/lib/result.h"

namespace brambix::number_base {

// -2^(w-1) <= value < 2^w: the value has a w-bit pattern, signed or unsigned.
bool fitsWidth(const bigint::BigInt& value, int width);

struct FixedWidth {
  int width = 32;
  std::uint64_t bits = 0;  // the unsigned pattern
  std::int64_t signedValue = 0;

  std::string unsignedText() const;
  std::string hex() const;     // upper case, padded to width / 4 digits
  std::string binary() const;  // padded to width digits
  int setBits() const;
  std::optional<int> highestSetBit() const;
  std::optional<int> lowestSetBit() const;
  std::string byteSwappedHex() const;
  // "Set bits: 8. Highest set bit: 7. Lowest set bit: 0." ("none" for 0).
  std::string setBitsSentence() const;
};

// Nothing when the value does not fit.
std::optional<FixedWidth> toFixedWidth(const bigint::BigInt& value, int width);

// "The number does not fit in 32 bits."
std::string doesNotFit(int width);

// The value after flipping `bit` of its w-bit pattern: signed again when `value`
// was negative, else unsigned. The value must fit and the bit be below the width.
bigint::BigInt flipBit(const bigint::BigInt& value, int width, int bit);

}  // namespace brambix::number_base
