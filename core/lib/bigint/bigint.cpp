/*
 * Arbitrary-precision signed integers, stored as a sign plus a magnitude of 32-bit limbs, least
 * significant limb first. normalize keeps two rules: no zero limb at the top, and zero is never
 * negative. Helpers in the anonymous namespace work on bare magnitudes, and the members combine
 * them with signs. Bitwise operators, testBit and shiftRight treat negative values as two's
 * complement extended without end. Text parsing and printing convert several digits at a time
 * through single-limb multiply and divide.
 */
#include "core/lib/bigint/bigint.h"

#include <algorithm>
#include <bit>
#include <tuple>
#include <utility>

namespace brambix::bigint {

namespace {

using Limbs = std::vector<std::uint32_t>;
// Each limb holds 32 bits, so any limb product plus carries fits in 64 bits.
constexpr int kLimbBits = 32;

// Comparing sizes first is valid only for trimmed magnitudes. For example, [5] is less than [0, 1]
// because it has fewer limbs.
int compareMagnitudes(const Limbs& a, const Limbs& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (std::size_t i = a.size(); i-- > 0;) {
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  }
  return 0;
}

// out gets one extra limb for the final carry, and that limb may stay zero until BigInt's
// constructor trims it. For example, [0xFFFFFFFF] + [1] gives [0, 1].
Limbs addMagnitudes(const Limbs& a, const Limbs& b) {
  const Limbs& longer = a.size() >= b.size() ? a : b;
  const Limbs& shorter = a.size() >= b.size() ? b : a;
  Limbs out(longer.size() + 1);
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < longer.size(); ++i) {
    carry += std::uint64_t{longer[i]} + (i < shorter.size() ? shorter[i] : 0);
    out[i] = static_cast<std::uint32_t>(carry);
    carry >>= kLimbBits;
  }
  out[longer.size()] = static_cast<std::uint32_t>(carry);
  return out;
}

// a - b for |a| >= |b|.
Limbs subtractMagnitudes(const Limbs& a, const Limbs& b) {
  Limbs out(a.size());
  std::int64_t borrow = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    std::int64_t difference = std::int64_t{a[i]} - (i < b.size() ? b[i] : 0) - borrow;
    borrow = difference < 0 ? 1 : 0;
    out[i] = static_cast<std::uint32_t>(difference + (borrow << kLimbBits));
  }
  return out;
}

void trim(Limbs& limbs) {
  while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();
}

// Divides in place by a single limb; answers the remainder.
std::uint32_t divideBySmall(Limbs& limbs, std::uint32_t divisor) {
  std::uint64_t rest = 0;
  for (std::size_t i = limbs.size(); i-- > 0;) {
    const std::uint64_t current = (rest << kLimbBits) | limbs[i];
    limbs[i] = static_cast<std::uint32_t>(current / divisor);
    rest = current % divisor;
  }
  trim(limbs);
  return static_cast<std::uint32_t>(rest);
}

// Computes limbs = limbs × factor + addend. The carry fits because (2^32 − 1)^2 + 2(2^32 − 1) =
// 2^64 − 1. On an empty vector it pushes only a nonzero addend.
void multiplyAddSmall(Limbs& limbs, std::uint32_t factor, std::uint32_t addend) {
  std::uint64_t carry = addend;
  for (auto& limb : limbs) {
    carry += std::uint64_t{limb} * factor;
    limb = static_cast<std::uint32_t>(carry);
    carry >>= kLimbBits;
  }
  if (carry != 0) limbs.push_back(static_cast<std::uint32_t>(carry));
}

// Long division of magnitudes (Knuth, vol. 2, 4.3.1, algorithm D), |v| >= 2 limbs.
std::pair<Limbs, Limbs> divideMagnitudes(const Limbs& dividend, const Limbs& divisor) {
  const std::size_t n = divisor.size();
  const std::size_t m = dividend.size() - n;
  // Normalise so that the divisor's top limb has its high bit set.
  const int shift = std::countl_zero(divisor.back());
  // Both operands are shifted by the same amount, which leaves the quotient unchanged. u gets one
  // extra top limb for the bits shifted out, and the remainder is shifted back at the end.
  Limbs v(n), u(dividend.size() + 1);
  for (std::size_t i = n; i-- > 0;) {
    v[i] = (divisor[i] << shift) | (shift != 0 && i > 0 ? divisor[i - 1] >> (kLimbBits - shift) : 0);
  }
  u[dividend.size()] = shift != 0 ? dividend.back() >> (kLimbBits - shift) : 0;
  for (std::size_t i = dividend.size(); i-- > 0;) {
    u[i] = (dividend[i] << shift) | (shift != 0 && i > 0 ? dividend[i - 1] >> (kLimbBits - shift) : 0);
  }

  Limbs quotient(m + 1);
  const std::uint64_t base = std::uint64_t{1} << kLimbBits;
  // Each step estimates one quotient limb from the top two limbs of the current window u[j..j+n]
  // and the divisor's top limb.
  for (std::size_t j = m + 1; j-- > 0;) {
    const std::uint64_t top = (std::uint64_t{u[j + n]} << kLimbBits) | u[j + n - 1];
    std::uint64_t estimate = top / v[n - 1];
    std::uint64_t rest = top % v[n - 1];
    // Lowers the estimate using the divisor's second limb. Once rest reaches base the test can no
    // longer hold, so the loop stops. After this the estimate is at most one too large.
    while (estimate >= base || estimate * v[n - 2] > ((rest << kLimbBits) | u[j + n - 2])) {
      --estimate;
      rest += v[n - 1];
      if (rest >= base) break;
    }
    // u[j..j+n] -= estimate * v
    std::int64_t borrow = 0;
    std::uint64_t carry = 0;
    // Multiplies and subtracts in one pass, keeping the product's carry apart from the
    // subtraction's borrow.
    for (std::size_t i = 0; i < n; ++i) {
      const std::uint64_t product = estimate * v[i] + carry;
      carry = product >> kLimbBits;
      const std::int64_t difference =
          std::int64_t{u[i + j]} - borrow - static_cast<std::int64_t>(product & 0xFFFFFFFFU);
      u[i + j] = static_cast<std::uint32_t>(difference);
      borrow = difference < 0 ? 1 : 0;
    }
    const std::int64_t difference = std::int64_t{u[j + n]} - borrow - static_cast<std::int64_t>(carry);
    u[j + n] = static_cast<std::uint32_t>(difference);
    if (difference < 0) {  // the estimate was one too large: add the divisor back
      --estimate;
      std::uint64_t sum = 0;
      for (std::size_t i = 0; i < n; ++i) {
        sum += std::uint64_t{u[i + j]} + v[i];
        u[i + j] = static_cast<std::uint32_t>(sum);
        sum >>= kLimbBits;
      }
      // Any carry out of the top limb wraps and cancels the earlier negative wrap of u[j + n].
      u[j + n] = static_cast<std::uint32_t>(u[j + n] + sum);
    }
    quotient[j] = static_cast<std::uint32_t>(estimate);
  }

  // The remainder is the low n limbs of u, shifted right by shift to undo the normalisation.
  Limbs remainder(n);
  for (std::size_t i = 0; i < n; ++i) {
    remainder[i] = (u[i] >> shift) | (shift != 0 ? u[i + 1] << (kLimbBits - shift) : 0);
  }
  trim(quotient);
  trim(remainder);
  return {std::move(quotient), std::move(remainder)};
}

// Letters of either case map to 10 through 35; fromDigits rejects any value not below the base.
int digitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Example: −5 has magnitude ~(…FFFB) + 1 = 5, stored as one limb [5].
BigInt::BigInt(std::int64_t value) : negative_(value < 0) {
  // Two's complement negation in unsigned arithmetic, so INT64_MIN is fine.
  std::uint64_t magnitude = negative_ ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
  while (magnitude != 0) {
    limbs_.push_back(static_cast<std::uint32_t>(magnitude));
    magnitude >>= kLimbBits;
  }
}

// Every result goes through this constructor, so each operation's output is trimmed and a zero
// loses its sign.
BigInt::BigInt(Limbs limbs, bool negative) : limbs_(std::move(limbs)), negative_(negative) { normalize(); }

void BigInt::normalize() {
  trim(limbs_);
  if (limbs_.empty()) negative_ = false;
}

// The byte fromEnd places from the end goes into limb fromEnd / 4 at byte fromEnd % 4. So {01 02
// 03 04 05} gives [0x02030405, 0x01]. The result is never negative, and leading zero bytes are
// trimmed.
BigInt BigInt::fromBigEndian(std::span<const std::uint8_t> bytes) {
  Limbs limbs((bytes.size() + 3) / 4, 0);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const std::size_t fromEnd = bytes.size() - 1 - i;
    limbs[fromEnd / 4] |= std::uint32_t{bytes[i]} << (fromEnd % 4 * 8);
  }
  return BigInt(std::move(limbs), false);
}

// Leading zero bytes are skipped, so zero gives an empty vector. The sign is not encoded.
std::vector<std::uint8_t> BigInt::toBigEndian() const {
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = limbs_.size() * 4; i-- > 0;) {
    const auto byte = static_cast<std::uint8_t>(limbs_[i / 4] >> (i % 4 * 8));
    if (bytes.empty() && byte == 0) continue;
    bytes.push_back(byte);
  }
  return bytes;
}

// Always builds two limbs; normalize drops the top one when it is zero.
BigInt BigInt::fromUnsigned(std::uint64_t value) {
  return BigInt({static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> kLimbBits)}, false);
}

// Bit 33 gives two limbs, the top one holding 1 << 1.
BigInt BigInt::powerOfTwo(std::size_t bit) {
  Limbs limbs(bit / kLimbBits + 1);
  limbs.back() = std::uint32_t{1} << (bit % kLimbBits);
  return BigInt(std::move(limbs), false);
}

// Accepts no sign or prefix, and maxBits 0 means no limit. Base 10 packs 9 digits per chunk (10^9
// fits a limb, 10^10 does not). Base 16 packs 7, since 16^8 = 2^32 does not fit.
std::optional<BigInt> BigInt::fromDigits(std::string_view digits, int base, std::size_t maxBits) {
  if (digits.empty() || base < 2 || base > 36) return std::nullopt;
  // Several digits at a time: the largest power of the base that fits in a limb.
  std::uint32_t chunkPower = static_cast<std::uint32_t>(base);
  std::size_t chunkDigits = 1;
  while (std::uint64_t{chunkPower} * static_cast<std::uint32_t>(base) <= 0xFFFFFFFFU) {
    chunkPower *= static_cast<std::uint32_t>(base);
    ++chunkDigits;
  }
  Limbs limbs;
  for (std::size_t at = 0; at < digits.size(); at += chunkDigits) {
    // The last chunk may be shorter, and power is base^count. "12345678901" in base 10 gives
    // 123456789, then × 100 + 1.
    const std::size_t count = std::min(chunkDigits, digits.size() - at);
    std::uint32_t chunk = 0, power = 1;
    for (std::size_t i = 0; i < count; ++i) {
      const int digit = digitValue(digits[at + i]);
      if (digit < 0 || digit >= base) return std::nullopt;
      chunk = chunk * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(digit);
      power *= static_cast<std::uint32_t>(base);
    }
    multiplyAddSmall(limbs, power, chunk);
    trim(limbs);
    // Limb count is checked during the loop so that a very long input stops early, and the exact
    // bit count is checked after it. For maxBits 64, up to 3 limbs pass the loop before bitLength
    // decides.
    if (maxBits != 0 && limbs.size() > maxBits / kLimbBits + 1) return std::nullopt;
  }
  BigInt value(std::move(limbs), false);
  if (maxBits != 0 && value.bitLength() > maxBits) return std::nullopt;
  return value;
}

// Bits of the magnitude only; zero gives 0, and [0, 1] gives 32 + 1 = 33.
std::size_t BigInt::bitLength() const {
  if (limbs_.empty()) return 0;
  return (limbs_.size() - 1) * kLimbBits + (kLimbBits - std::countl_zero(limbs_.back()));
}

std::size_t BigInt::popCount() const {
  std::size_t count = 0;
  for (auto limb : limbs_) count += static_cast<std::size_t>(std::popcount(limb));
  return count;
}

// Example: −4 has m − 1 = 3 (binary 11). Bits 0 and 1 of −4 are clear, and bit 2 and every higher
// bit are set.
bool BigInt::testBit(std::size_t bit) const {
  if (!negative_) {
    return bit / kLimbBits < limbs_.size() && ((limbs_[bit / kLimbBits] >> (bit % kLimbBits)) & 1U) != 0;
  }
  // Two's complement of -m is ~(m - 1).
  const BigInt lessOne = abs() - 1;
  return !lessOne.testBit(bit);
}

// The low 64 bits of the two's complement form, negating the magnitude's low two limbs in unsigned
// arithmetic.
std::uint64_t BigInt::low64() const {
  std::uint64_t magnitude = 0;
  if (!limbs_.empty()) magnitude = limbs_[0];
  if (limbs_.size() > 1) magnitude |= std::uint64_t{limbs_[1]} << kLimbBits;
  return negative_ ? ~magnitude + 1 : magnitude;
}

// The sign check separates the cases. −2^63 has magnitude 2^63, and low64 gives bits that read as
// negative, which matches. +2^63 reads as negative but is positive, so it is refused.
std::optional<std::int64_t> BigInt::toInt64() const {
  if (bitLength() > 64) return std::nullopt;
  const std::uint64_t bits = low64();
  const auto value = static_cast<std::int64_t>(bits);
  if ((value < 0) != negative_) return std::nullopt;  // magnitude too large for the sign
  return value;
}

// Goes through the normalising constructor, so negating zero keeps it non-negative.
BigInt BigInt::operator-() const { return BigInt(limbs_, !negative_); }

BigInt BigInt::abs() const { return BigInt(limbs_, false); }

// With mixed signs, the smaller magnitude is taken from the larger and the result takes the larger
// operand's sign. Equal magnitudes give zero, which normalize makes non-negative.
BigInt operator+(const BigInt& a, const BigInt& b) {
  if (a.negative_ == b.negative_) return BigInt(addMagnitudes(a.limbs_, b.limbs_), a.negative_);
  if (compareMagnitudes(a.limbs_, b.limbs_) >= 0) return BigInt(subtractMagnitudes(a.limbs_, b.limbs_), a.negative_);
  return BigInt(subtractMagnitudes(b.limbs_, a.limbs_), b.negative_);
}

BigInt operator-(const BigInt& a, const BigInt& b) { return a + (-b); }

// Schoolbook product. a × b + out + carry is at most 2^64 − 1, so the 64-bit carry never
// overflows.
BigInt operator*(const BigInt& a, const BigInt& b) {
  if (a.isZero() || b.isZero()) return {};
  Limbs out(a.limbs_.size() + b.limbs_.size());
  for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < b.limbs_.size(); ++j) {
      carry += std::uint64_t{a.limbs_[i]} * b.limbs_[j] + out[i + j];
      out[i + j] = static_cast<std::uint32_t>(carry);
      carry >>= kLimbBits;
    }
    out[i + b.limbs_.size()] = static_cast<std::uint32_t>(carry);
  }
  return BigInt(std::move(out), a.negative_ != b.negative_);
}

// Truncating division: the quotient's sign is the XOR of the two signs, and the remainder takes
// the dividend's sign. −7 / 2 gives −3, remainder −1. A smaller dividend gives quotient 0,
// remainder the dividend.
BigInt::Division BigInt::divide(const BigInt& dividend, const BigInt& divisor) {
  if (compareMagnitudes(dividend.limbs_, divisor.limbs_) < 0) return {BigInt(), dividend};
  Limbs quotient, remainder;
  if (divisor.limbs_.size() == 1) {
    quotient = dividend.limbs_;
    const std::uint32_t rest = divideBySmall(quotient, divisor.limbs_[0]);
    remainder = {rest};
  } else {
    std::tie(quotient, remainder) = divideMagnitudes(dividend.limbs_, divisor.limbs_);
  }
  return {BigInt(std::move(quotient), dividend.negative_ != divisor.negative_),
          BigInt(std::move(remainder), dividend.negative_)};
}

// out is one limb wider for the bits that spill over. The sign is kept, so the result equals the
// value × 2^bits for negatives too.
BigInt BigInt::shiftLeft(std::size_t bits) const {
  if (isZero()) return {};
  const std::size_t limbShift = bits / kLimbBits;
  const int bitShift = static_cast<int>(bits % kLimbBits);
  Limbs out(limbs_.size() + limbShift + 1);
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    out[i + limbShift] |= limbs_[i] << bitShift;
    if (bitShift != 0) out[i + limbShift + 1] = limbs_[i] >> (kLimbBits - bitShift);
  }
  return BigInt(std::move(out), negative_);
}

BigInt BigInt::shiftRight(std::size_t bits) const {
  // floor(-m / 2^k) = -(((m - 1) >> k) + 1)
  if (negative_) return -((abs() - 1).shiftRight(bits) + 1);
  const std::size_t limbShift = bits / kLimbBits;
  // Every limb is shifted out, so a non-negative value becomes zero.
  if (limbShift >= limbs_.size()) return {};
  const int bitShift = static_cast<int>(bits % kLimbBits);
  Limbs out(limbs_.size() - limbShift);
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = limbs_[i + limbShift] >> bitShift;
    if (bitShift != 0 && i + limbShift + 1 < limbs_.size()) {
      out[i] |= limbs_[i + limbShift + 1] << (kLimbBits - bitShift);
    }
  }
  return BigInt(std::move(out), false);
}

// Both operands as two's complement limbs, one limb wider than the wider
// magnitude, so the top limb holds only sign bits; the top limb of the result
// then tells its sign.
template <class Op>
BigInt BigInt::bitwise(const BigInt& a, const BigInt& b, Op op) {
  // Example: −1 & 5 with width 2. −1 becomes (1 − 1) = [] padded to [0, 0] and inverted to all
  // ones, while 5 is [5, 0]. The AND gives [5, 0], whose top bit is clear, so the result is 5.
  const std::size_t width = std::max(a.limbs_.size(), b.limbs_.size()) + 1;
  const auto complement = [width](const BigInt& x) {
    Limbs limbs = x.negative_ ? (x.abs() - 1).limbs_ : x.limbs_;
    limbs.resize(width, 0);
    if (x.negative_) {
      for (auto& limb : limbs) limb = ~limb;
    }
    return limbs;
  };
  Limbs left = complement(a);
  const Limbs right = complement(b);
  for (std::size_t i = 0; i < width; ++i) left[i] = op(left[i], right[i]);
  if ((left.back() >> (kLimbBits - 1)) == 0) return BigInt(std::move(left), false);
  // A set top bit means a negative result. Inverting yields m − 1, so the value is −(that + 1).
  for (auto& limb : left) limb = ~limb;
  return -(BigInt(std::move(left), false) + 1);
}

BigInt operator&(const BigInt& a, const BigInt& b) {
  return BigInt::bitwise(a, b, [](std::uint32_t x, std::uint32_t y) { return x & y; });
}

BigInt operator|(const BigInt& a, const BigInt& b) {
  return BigInt::bitwise(a, b, [](std::uint32_t x, std::uint32_t y) { return x | y; });
}

BigInt operator^(const BigInt& a, const BigInt& b) {
  return BigInt::bitwise(a, b, [](std::uint32_t x, std::uint32_t y) { return x ^ y; });
}

// Holds for every value under two's complement: ~x = −x − 1.
BigInt BigInt::operator~() const { return -*this - 1; }

// Square-and-multiply over the exponent's bits, skipping the last, unused squaring. Exponent 0
// gives 1, even for base 0. For exponent 5 (binary 101), result = x × x^4.
BigInt BigInt::pow(std::uint64_t exponent) const {
  BigInt result = 1;
  BigInt square = *this;
  while (exponent != 0) {
    if ((exponent & 1U) != 0) result = result * square;
    exponent >>= 1;
    if (exponent != 0) square = square * square;
  }
  return result;
}

std::string BigInt::toString(int base) const {
  if (isZero()) return "0";
  static constexpr char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::uint32_t chunkPower = static_cast<std::uint32_t>(base);
  std::size_t chunkDigits = 1;
  while (std::uint64_t{chunkPower} * static_cast<std::uint32_t>(base) <= 0xFFFFFFFFU) {
    chunkPower *= static_cast<std::uint32_t>(base);
    ++chunkDigits;
  }
  std::string reversed;
  Limbs rest = limbs_;
  while (!rest.empty()) {
    std::uint32_t chunk = divideBySmall(rest, chunkPower);
    // Each lower chunk yields exactly chunkDigits digits, keeping its zeros. The top chunk stops
    // at its last nonzero digit. Example: 10^9 gives chunk 0 with rest [1], so nine zeros are
    // written; then chunk 1 with an empty rest, giving "1000000000".
    for (std::size_t i = 0; i < chunkDigits && (chunk != 0 || !rest.empty()); ++i) {
      reversed.push_back(kDigits[chunk % static_cast<std::uint32_t>(base)]);
      chunk /= static_cast<std::uint32_t>(base);
    }
  }
  if (negative_) reversed.push_back('-');
  return {reversed.rbegin(), reversed.rend()};
}

// Signs decide first. With equal signs the magnitude order is used, reversed when both are
// negative.
std::strong_ordering operator<=>(const BigInt& a, const BigInt& b) {
  if (a.negative_ != b.negative_) return a.negative_ ? std::strong_ordering::less : std::strong_ordering::greater;
  const int magnitude = compareMagnitudes(a.limbs_, b.limbs_);
  const int signedOrder = a.negative_ ? -magnitude : magnitude;
  return signedOrder <=> 0;
}

}  // namespace brambix::bigint
