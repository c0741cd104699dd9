/*
 * Turns 32- and 128-bit address values into text: dotted IPv4, compressed IPv6 with a dotted tail
 * for IPv4-mapped values, fully expanded IPv6, fixed-width hex, binary and reverse-DNS names. The
 * values are read most significant bits first, through 16-bit groups or 4-bit nibbles.
 */
#include "core/tools/ip-cidr/address_format.h"

#include <array>

#include "core/tools/ip-cidr/address.h"

namespace brambix::ip_cidr {
namespace {

constexpr char kHexLower[] = "0123456789abcdef";
constexpr char kHexUpper[] = "0123456789ABCDEF";

// groups[0] holds the top 16 bits.
std::array<unsigned, 8> groupsOf(U128 value) {
  std::array<unsigned, 8> groups{};
  for (int i = 7; i >= 0; --i, value >>= 16) groups[i] = static_cast<unsigned>(value & 0xFFFF);
  return groups;
}

// Leading zero nibbles are dropped, but one digit always remains: 0x0db8 gives "db8" and 0 gives
// "0".
std::string hexGroup(unsigned group) {
  std::string out;
  bool started = false;
  for (int shift = 12; shift >= 0; shift -= 4) {
    const unsigned nibble = (group >> shift) & 0xF;
    if (nibble || started || shift == 0) {
      out.push_back(kHexLower[nibble]);
      started = true;
    }
  }
  return out;
}

// count is the total number of nibbles in the value, 8 for IPv4 and 32 for IPv6.
unsigned nibbleAt(U128 value, int index, int count) {  // index 0 is the most significant
  return static_cast<unsigned>((value >> (4 * (count - 1 - index))) & 0xF);
}

}  // namespace

std::string formatIpv4(std::uint32_t value) {
  return std::to_string(value >> 24) + "." + std::to_string((value >> 16) & 0xFF) + "." +
         std::to_string((value >> 8) & 0xFF) + "." + std::to_string(value & 0xFF);
}

// True when groups 0 to 4 are zero and group 5 is ffff.
bool isIpv4Mapped(U128 value) { return (value >> 32) == 0xFFFF; }

std::string formatIpv6(U128 value) {
  const auto groups = groupsOf(value);
  const bool mapped = isIpv4Mapped(value);
  // A mapped address writes only its first 6 groups in hex and puts the low 32 bits in dotted
  // form.
  const int count = mapped ? 6 : 8;
  int bestStart = -1;
  int bestLength = 1;  // a run must have two groups or more
  for (int i = 0; i < count;) {
    if (groups[i] != 0) {
      ++i;
      continue;
    }
    int j = i;
    while (j < count && groups[j] == 0) ++j;
    // The comparison is strict, so the first of two equally long zero runs gets the "::", and a
    // single zero group is written as "0".
    if (j - i > bestLength) {
      bestStart = i;
      bestLength = j - i;
    }
    i = j;
  }
  std::string out;
  for (int i = 0; i < count; ++i) {
    if (i == bestStart) {
      out += "::";
      i += bestLength - 1;
      continue;
    }
    // A colon is added between groups but not after "::", which already ends in one.
    if (!out.empty() && out.back() != ':') out.push_back(':');
    out += hexGroup(groups[i]);
  }
  if (mapped) {
    if (out.back() != ':') out.push_back(':');
    out += formatIpv4(static_cast<std::uint32_t>(value));
  }
  return out;
}

std::string formatAddress(U128 value, int version) {
  return version == 4 ? formatIpv4(static_cast<std::uint32_t>(value)) : formatIpv6(value);
}

std::string formatCidr(U128 value, int prefix, int version) {
  return formatAddress(value, version) + "/" + std::to_string(prefix);
}

std::string expandedIpv6(U128 value) {
  std::string out;
  for (int i = 0; i < 32; ++i) {
    if (i > 0 && i % 4 == 0) out.push_back(':');
    out.push_back(kHexLower[nibbleAt(value, i, 32)]);
  }
  return out;
}

std::string hexText(U128 value, int version) {
  const int count = version == 4 ? 8 : 32;
  std::string out = "0x";
  for (int i = 0; i < count; ++i) out.push_back(kHexUpper[nibbleAt(value, i, count)]);
  return out;
}

std::string mappedHexText(std::uint32_t ipv4) {
  return "::ffff:" + hexGroup(ipv4 >> 16) + ":" + hexGroup(ipv4 & 0xFFFF);
}

std::string reverseDnsName(U128 value, int version) { return reverseDnsZone(value, bitsOf(version), version); }

std::string reverseDnsZone(U128 network, int prefix, int version) {
  std::string out;
  if (version == 4) {
    for (int i = prefix / 8 - 1; i >= 0; --i)
      out += std::to_string(static_cast<unsigned>((network >> (24 - 8 * i)) & 0xFF)) + ".";
    return out + "in-addr.arpa";
  }
  for (int i = prefix / 4 - 1; i >= 0; --i) {
    out.push_back(kHexLower[nibbleAt(network, i, 32)]);
    out.push_back('.');
  }
  return out + "ip6.arpa";
}

std::string binaryGroups(U128 value, int version) {
  // IPv4 bits are grouped in eights with dots, and IPv6 bits in sixteens with colons.
  const int bits = bitsOf(version);
  const int group = version == 4 ? 8 : 16;
  std::string out;
  for (int i = 0; i < bits; ++i) {
    if (i > 0 && i % group == 0) out.push_back(version == 4 ? '.' : ':');
    out.push_back(((value >> (bits - 1 - i)) & 1) ? '1' : '0');
  }
  return out;
}

}  // namespace brambix::ip_cidr
