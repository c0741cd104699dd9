/*
 * Arithmetic and text for counts up to 2^128, held as a 128-bit low part plus one top bit. Parsing
 * carries decimal digits through two 64-bit halves and into the top bit. Printing divides five
 * 32-bit limbs by 10^9, and largeCountText adds commas and a power-of-two note. bitsToHold turns a
 * subnet count into the number of prefix bits it needs.
 */
#include "core/tools/ip-cidr/count.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace brambix::ip_cidr {
namespace {

// Mask of the lower 64 bits.
constexpr U128 kLow64 = (U128(1) << 64) - 1;

// Position of the highest set bit, counted from 1: 0 for 0, 1 for 1, 40 for 2^39.
int bitLength(U128 value) {
  int length = 0;
  while (value) {
    value >>= 1;
    ++length;
  }
  return length;
}

std::string groupedByCommas(const std::string& digits) {
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before each digit that has a multiple of three digits after it: "1234567"
    // becomes "1,234,567".
    if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return out;
}

}  // namespace

Count Count::minus(unsigned small) const {
  if (low >= small) return {low - small, top};
  // Reached only when top is set. low - small wraps modulo 2^128, which performs the borrow.
  // Example: 2^128 minus 1 gives low 2^128 - 1 with top false.
  return {low - small, false};  // borrows the 2^128
}

bool parseDecimal(std::string_view digits, Count& out) {
  if (digits.empty()) return false;
  U128 low = 0;
  unsigned top = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    // low * 10 + digit, carried through two 64-bit halves.
    const U128 lower = (low & kLow64) * 10 + static_cast<unsigned>(c - '0');
    // The carry out of the lower half feeds the upper half, and anything above bit 127 lands in
    // top.
    const U128 upper = (low >> 64) * 10 + (lower >> 64);
    low = (upper << 64) | (lower & kLow64);
    top = top * 10 + static_cast<unsigned>(upper >> 64);
    // Stops at 2^129 or more, where top would need more than one bit.
    if (top > 1) return false;
  }
  out = {low, top == 1};
  return true;
}

std::string decimalText(U128 value) { return decimalText(Count::of(value)); }

std::string decimalText(Count count) {
  // Five 32-bit limbs, most significant first, divided by 10^9 until nothing is left.
  std::array<std::uint32_t, 5> limbs{
      count.top ? 1u : 0u, static_cast<std::uint32_t>(count.low >> 96), static_cast<std::uint32_t>(count.low >> 64),
      static_cast<std::uint32_t>(count.low >> 32), static_cast<std::uint32_t>(count.low)};
  std::string reversed;
  const auto nonZero = [&] { return std::any_of(limbs.begin(), limbs.end(), [](std::uint32_t l) { return l != 0; }); };
  do {
    std::uint64_t remainder = 0;
    for (auto& limb : limbs) {
      // Long division: the remainder from the higher limb is placed above this limb, so current
      // stays below 10^9 * 2^32 and fits in 64 bits.
      const std::uint64_t current = (remainder << 32) | limb;
      limb = static_cast<std::uint32_t>(current / 1000000000u);
      remainder = current % 1000000000u;
    }
    const bool last = !nonZero();
    // Each pass gives nine digits, least significant first. Inner chunks keep their zeros, the
    // last chunk stops at its highest nonzero digit, and i == 0 still writes one '0' for zero.
    // Example: 10^9 gives "000000000", then "1", which reverses to "1000000000".
    for (int i = 0; i < 9 && (!last || remainder != 0 || i == 0); ++i) {
      reversed.push_back(static_cast<char>('0' + remainder % 10));
      remainder /= 10;
    }
  } while (nonZero());
  return std::string(reversed.rbegin(), reversed.rend());
}

std::string largeCountText(Count count) {
  const std::string grouped = groupedByCommas(decimalText(count));
  // 10^12: counts below it show only the grouped digits.
  static const U128 kThreshold = 1000000000000ULL;
  if (!count.top && count.low < kThreshold) return grouped;
  // Exactly 2^128 gets its note here; a top-bit value above 2^128 gets none.
  if (count.top && count.low == 0) return grouped + " (2^128)";
  if (count.top) return grouped;
  const U128 low = count.low;
  // A single set bit means the value is 2^(bitLength - 1). Example: 2^40 has bit length 41 and
  // shows " (2^40)".
  if ((low & (low - 1)) == 0) return grouped + " (2^" + std::to_string(bitLength(low) - 1) + ")";
  if (low == ~U128(0)) return grouped + " (2^128 - 1)";
  // low + 1 is a power of two, so low is 2^k - 1 with k = bitLength(low).
  if (((low + 1) & low) == 0) return grouped + " (2^" + std::to_string(bitLength(low)) + " - 1)";
  return grouped;
}

int bitsToHold(Count n) {
  // 2^128 needs 128 bits; anything above it needs 129.
  if (n.top) return n.low == 0 ? 128 : 129;
  if (n.low <= 1) return 0;
  // n - 1 fits in k bits exactly when n <= 2^k. Example: n = 3 gives bitLength(2) = 2, n = 4 gives
  // bitLength(3) = 2, and n = 5 gives 3.
  return bitLength(n.low - 1);
}

}  // namespace brambix::ip_cidr
