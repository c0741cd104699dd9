// Writing addresses: RFC 5952 text, expanded and hex forms, reverse DNS names and
// zones, and the binary groups the view marks up.
#pragma once

#include <string>

#include "core/tools/ip-cidr/count.h"

namespace brambix::ip_cidr {

std::string formatIpv4(std::uint32_t value);
// RFC 5952: lower case, no leading zeros, the longest run of two or more zero groups
// as "::" (the first on a tie), and an IPv4-mapped address with a dotted tail.
std::string formatIpv6(U128 value);
std::string formatAddress(U128 value, int version);
std::string formatCidr(U128 value, int prefix, int version);

bool isIpv4Mapped(U128 value);
// Eight groups of four hex digits.
std::string expandedIpv6(U128 value);
// "0x" and upper-case hex digits, 8 or 32 of them.
std::string hexText(U128 value, int version);
// "::ffff:c000:201": the mapped form with no dotted tail.
std::string mappedHexText(std::uint32_t ipv4);

std::string reverseDnsName(U128 value, int version);
// The zone of a block: the whole octets (IPv4) or nibbles (IPv6) of its prefix.
std::string reverseDnsZone(U128 network, int prefix, int version);

// 8-bit groups joined by "." (IPv4) or 16-bit groups joined by ":" (IPv6).
std::string binaryGroups(U128 value, int version);

}  // namespace brambix::ip_cidr
