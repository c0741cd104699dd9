// The 128 most significant bits of 5^q for the decimal exponents a double can
// reach (rounded up for negative q): the table of the Eisel-Lemire conversion.
#pragma once

#include <cstdint>

namespace brambix::json {

inline constexpr int kSmallestPowerOfTen = -342;
inline constexpr int kLargestPowerOfTen = 308;

struct PowerOfFive {
  std::uint64_t high;
  std::uint64_t low;
};

extern const PowerOfFive kPowersOfFive[kLargestPowerOfTen - kSmallestPowerOfTen + 1];

}  // namespace brambix::json
