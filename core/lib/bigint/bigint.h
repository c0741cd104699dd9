// An arbitrary-precision signed integer: exact arithmetic with no fixed width,
// written here because the WebAssembly build has no GMP. Sizes in this project
// stay within a few thousand bits (callers enforce their own limits), so the
// routines are the plain schoolbook ones over 32-bit limbs.
//
// Semantics follow JavaScript's BigInt: division truncates toward zero, the
// remainder takes the dividend's sign, bitwise operations act on two's complement
// of unbounded width and the right shift is arithmetic (rounds toward -infinity).
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brambix::bigint {

class BigInt {
 public:
  BigInt() = default;
  BigInt(std::int64_t value);  // NOLINT: implicit, so literals mix with BigInts
  static BigInt fromUnsigned(std::uint64_t value);
  // 1 << bit.
  static BigInt powerOfTwo(std::size_t bit);
  // A non-negative value from its big-endian bytes (leading zeros allowed), as
  // key formats store integers.
  static BigInt fromBigEndian(std::span<const std::uint8_t> bytes);
  // The magnitude's big-endian bytes without leading zeros (none for zero).
  std::vector<std::uint8_t> toBigEndian() const;

  // Digits 0-9 and letters of either case worth 10-35, each below `base` (2-36),
  // with no sign, prefix or separator; nothing for an empty text or a bad digit.
  // Stops with nothing as soon as the value passes `maxBits` (0: no limit), so a
  // huge text costs no more than its first few thousand bits.
  static std::optional<BigInt> fromDigits(std::string_view digits, int base, std::size_t maxBits = 0);

  bool isZero() const { return limbs_.empty(); }
  bool isNegative() const { return negative_; }
  int sign() const { return isZero() ? 0 : (negative_ ? -1 : 1); }
  // Bits of the magnitude: 0 for zero, 1 for ±1, 8 for ±255.
  std::size_t bitLength() const;
  // The number of 1 bits of the magnitude.
  std::size_t popCount() const;
  // Bit `bit` of the two's complement form (a negative value has infinitely many leading ones).
  bool testBit(std::size_t bit) const;
  // The low 64 bits of the two's complement form.
  std::uint64_t low64() const;
  bool isOdd() const { return !limbs_.empty() && (limbs_[0] & 1U) != 0; }
  // The value when it fits in 64 bits, signed.
  std::optional<std::int64_t> toInt64() const;

  BigInt operator-() const;
  BigInt abs() const;

  friend BigInt operator+(const BigInt& a, const BigInt& b);
  friend BigInt operator-(const BigInt& a, const BigInt& b);
  friend BigInt operator*(const BigInt& a, const BigInt& b);
  // Quotient truncated toward zero and remainder with the dividend's sign. The
  // divisor must not be zero (callers report that themselves).
  struct Division;
  static Division divide(const BigInt& dividend, const BigInt& divisor);

  BigInt shiftLeft(std::size_t bits) const;
  // Arithmetic: rounds toward negative infinity, as >> does on two's complement.
  BigInt shiftRight(std::size_t bits) const;

  friend BigInt operator&(const BigInt& a, const BigInt& b);
  friend BigInt operator|(const BigInt& a, const BigInt& b);
  friend BigInt operator^(const BigInt& a, const BigInt& b);
  BigInt operator~() const;  // -x - 1

  // The value raised to `exponent`; callers bound the size first.
  BigInt pow(std::uint64_t exponent) const;

  // Digits in `base` (2-36) with upper-case letters and a leading "-" for a negative value.
  std::string toString(int base = 10) const;

  friend bool operator==(const BigInt& a, const BigInt& b) = default;
  friend std::strong_ordering operator<=>(const BigInt& a, const BigInt& b);

 private:
  using Limbs = std::vector<std::uint32_t>;  // magnitude, least significant first, no high zeros
  BigInt(Limbs limbs, bool negative);
  void normalize();

  template <class Op>
  static BigInt bitwise(const BigInt& a, const BigInt& b, Op op);

  Limbs limbs_;
  bool negative_ = false;
};

struct BigInt::Division {
  BigInt quotient;
  BigInt remainder;
};

}  // namespace brambix::bigint
