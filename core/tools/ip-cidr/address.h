// Reading IPv4 and IPv6 addresses from what the user typed. Text is UTF-16, as the
// interface holds it; messages quote the user's text and are UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "core/lib/result.h"
#include "core/tools/ip-cidr/count.h"

namespace brambix::ip_cidr {

struct Address {
  int version = 4;  // 4 or 6
  U128 value = 0;   // 32 or 128 significant bits
  bool operator==(const Address&) const = default;
};

inline int bitsOf(int version) { return version == 4 ? 32 : 128; }
// The largest value of the version: all of its bits set.
inline U128 maxValue(int version) { return version == 4 ? U128(0xFFFFFFFFu) : ~U128(0); }

Result<std::uint32_t> parseIpv4(std::u16string_view text);
Result<U128> parseIpv6(std::u16string_view text);
// Trims; an empty text, a hex word ("abc") and malformed addresses are errors.
Result<Address> parseAddress(std::u16string_view text);

// The user's text inside a message.
std::string quoted(std::u16string_view text);

}  // namespace brambix::ip_cidr
