// Address counts up to 2^128: one bit more than unsigned __int128 holds, since
// an IPv6 /0 has exactly 2^128 addresses and can be split into 2^128 subnets.
#pragma once

#include <string>
#include <string_view>

namespace brambix::ip_cidr {

using U128 = unsigned __int128;

// top * 2^128 + low.
struct Count {
  U128 low = 0;
  bool top = false;

  static Count of(U128 value) { return {value, false}; }
  // 2^k for k from 0 to 128.
  static Count powerOfTwo(int k) { return k >= 128 ? Count{0, true} : Count{U128(1) << k, false}; }

  // The count less a small number; the count must be at least that number.
  Count minus(unsigned small) const;
  bool operator==(const Count&) const = default;
};

// Reads decimal digits; false when the text holds something else or the number
// is 2^129 or more (far beyond any count the tool compares against).
bool parseDecimal(std::string_view digits, Count& out);

// Plain decimal digits.
std::string decimalText(Count count);
std::string decimalText(U128 value);

// Below 10^12 the digits grouped by commas; from there on a power of two also gets
// " (2^k)" and one less than a power of two " (2^k - 1)", so the size reads at a glance.
std::string largeCountText(Count count);

// The smallest k with 2^k >= n (n at least 1).
int bitsToHold(Count n);

}  // namespace brambix::ip_cidr
