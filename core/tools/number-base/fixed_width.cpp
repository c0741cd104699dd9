/*
 * Turns an exact value into an 8-, 16-, 32- or 64-bit pattern, held in a uint64_t masked to the
 * width, with its signed reading beside it. It formats that pattern as padded hex and binary, bit
 * counts and a byte-swapped form. toFixedWidth is the entry point and refuses values outside the
 * range that the signed and unsigned readings together cover. flipBit goes through it to toggle
 * one bit and turn the pattern back into a value.
 */
#include "core/tools/number-base/fixed_width.h"

#include <bit>

namespace brambix::number_base {

using bigint::BigInt;

namespace {

// Width 64 is handled apart because shifting a 64-bit 1 by 64 is undefined in C++.
std::uint64_t mask(int width) { return width >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << width) - 1; }

std::string padded(std::uint64_t value, int base, std::size_t digits) {
  std::string text = BigInt::fromUnsigned(value).toString(base);
  if (text.size() < digits) text.insert(0, digits - text.size(), '0');
  return text;
}

}  // namespace

bool fitsWidth(const BigInt& value, int width) {
  const auto w = static_cast<std::size_t>(width);
  return value >= -BigInt::powerOfTwo(w - 1) && value < BigInt::powerOfTwo(w);
}

std::optional<FixedWidth> toFixedWidth(const BigInt& value, int width) {
  if (!fitsWidth(value, width)) return std::nullopt;
  FixedWidth fixed;
  fixed.width = width;
  fixed.bits = value.low64() & mask(width);
  // Sign extension: with width 8 and value 200, the pattern is 0xC8 and its top bit is set. ORing
  // in the bits above the mask reads it as -56.
  const bool high = ((fixed.bits >> (width - 1)) & 1U) != 0;
  fixed.signedValue =
      high ? static_cast<std::int64_t>(fixed.bits | ~mask(width)) : static_cast<std::int64_t>(fixed.bits);
  return fixed;
}

std::string FixedWidth::unsignedText() const { return BigInt::fromUnsigned(bits).toString(10); }

std::string FixedWidth::hex() const { return padded(bits, 16, static_cast<std::size_t>(width / 4)); }

std::string FixedWidth::binary() const { return padded(bits, 2, static_cast<std::size_t>(width)); }

int FixedWidth::setBits() const { return std::popcount(bits); }

std::optional<int> FixedWidth::highestSetBit() const {
  if (bits == 0) return std::nullopt;
  // Counts from bit 0 of the 64-bit word: bits 0x80 has 56 leading zeros, giving 7.
  return 63 - std::countl_zero(bits);
}

std::optional<int> FixedWidth::lowestSetBit() const {
  if (bits == 0) return std::nullopt;
  return std::countr_zero(bits);
}

std::string FixedWidth::byteSwappedHex() const {
  std::uint64_t swapped = 0;
  // Takes bytes from the lowest up and pushes each in at the bottom, so the lowest byte ends
  // highest: 16-bit 0x1234 becomes 3412.
  for (int byte = 0; byte < width / 8; ++byte) swapped = (swapped << 8) | ((bits >> (byte * 8)) & 0xFFU);
  return padded(swapped, 16, static_cast<std::size_t>(width / 4));
}

std::string FixedWidth::setBitsSentence() const {
  const auto position = [](std::optional<int> bit) { return bit ? std::to_string(*bit) : std::string("none"); };
  return "Set bits: " + std::to_string(setBits()) + ". Highest set bit: " + position(highestSetBit()) +
         ". Lowest set bit: " + position(lowestSetBit()) + ".";
}

std::string doesNotFit(int width) { return "The number does not fit in " + std::to_string(width) + " bits."; }

BigInt flipBit(const BigInt& value, int width, int bit) {
  const auto fixed = toFixedWidth(value, width);
  const std::uint64_t bits = fixed->bits ^ (std::uint64_t{1} << bit);
  // A non-negative input keeps the unsigned reading, so flipping bit 7 of 200 at width 8 gives 72.
  // A negative input takes the signed reading of the new pattern instead.
  if (!value.isNegative()) return BigInt::fromUnsigned(bits);
  return BigInt(toFixedWidth(BigInt::fromUnsigned(bits), width)->signedValue);
}

}  // namespace brambix::number_base
