/*
 * Names the kind of address space a range falls in by checking it against a fixed table of
 * special-purpose blocks for its IP version. Each table is parsed once, on first use, into numeric
 * ranges that point back to their entries. addressTypeOf scans the table in order. The first entry
 * that holds the whole range wins, unless another entry only partly overlaps the range, which
 * gives "Mixed". ipv4Class reads the classful letter from the first octet alone.
 */
#include "core/tools/ip-cidr/address_types.h"

#include <vector>

namespace brambix::ip_cidr {
namespace {

// One table row: the block is UTF-16 text so that it goes through the same parser as typed input.
struct Entry {
  const char16_t* block;
  const char* label;
  const char* detail;
};

constexpr char kUnspecified[] = "Means no address. A server that listens here accepts traffic on all interfaces.";
constexpr char kPrivate[] = "Private address space (RFC 1918). Not routed on the internet.";
constexpr char kMulticast[] = "Multicast (RFC 5771). One sender reaches a group of receivers.";

constexpr Entry kIpv4[] = {
    {u"0.0.0.0/32", "Unspecified", kUnspecified},
    {u"0.0.0.0/8", "This network", "Reserved for this host on this network (RFC 1122). Not routable."},
    {u"10.0.0.0/8", "Private", kPrivate},
    {u"100.64.0.0/10", "Shared (CGNAT)", "Shared address space for carrier-grade NAT (RFC 6598)."},
    {u"127.0.0.0/8", "Loopback", "Loopback (RFC 1122). Traffic stays on this host."},
    {u"169.254.0.0/16", "Link-local", "Link-local (RFC 3927). Hosts assign these when DHCP fails. Not routed."},
    {u"172.16.0.0/12", "Private", kPrivate},
    {u"192.0.0.0/24", "IETF protocol assignments", "Reserved for IETF protocols (RFC 6890)."},
    {u"192.0.2.0/24", "Documentation", "TEST-NET-1 for examples and documentation (RFC 5737)."},
    {u"192.88.99.0/24", "6to4 relay anycast", "Deprecated 6to4 relay anycast (RFC 7526)."},
    {u"192.168.0.0/16", "Private", kPrivate},
    {u"198.18.0.0/15", "Benchmarking", "Reserved for network device benchmarks (RFC 2544)."},
    {u"198.51.100.0/24", "Documentation", "TEST-NET-2 for examples and documentation (RFC 5737)."},
    {u"203.0.113.0/24", "Documentation", "TEST-NET-3 for examples and documentation (RFC 5737)."},
    {u"224.0.0.0/4", "Multicast", kMulticast},
    {u"255.255.255.255/32", "Limited broadcast", "Reaches all hosts on the local network (RFC 919)."},
    {u"240.0.0.0/4", "Reserved", "Reserved for future use (RFC 1112). Most systems do not route it."},
};

// 2001:db8::1 is held by both 2001:db8::/32 and 2000::/3, and since the narrower entry comes first
// it is labelled Documentation.
constexpr Entry kIpv6[] = {
    {u"::/128", "Unspecified", kUnspecified},
    {u"::1/128", "Loopback", "Loopback (RFC 4291). Traffic stays on this host."},
    {u"::ffff:0:0/96", "IPv4-mapped",
     "An IPv4 address in IPv6 form (RFC 4291). Dual-stack sockets use it for IPv4 peers."},
    {u"64:ff9b::/96", "IPv4/IPv6 translation", "Well-known NAT64 prefix (RFC 6052)."},
    {u"64:ff9b:1::/48", "IPv4/IPv6 translation", "Local-use NAT64 prefix (RFC 8215)."},
    {u"100::/64", "Discard-only", "Discard prefix for blackhole routes (RFC 6666)."},
    {u"2001::/32", "Teredo", "Teredo tunneling of IPv6 over IPv4 UDP (RFC 4380)."},
    {u"2001:db8::/32", "Documentation", "Reserved for examples and documentation (RFC 3849)."},
    {u"2002::/16", "6to4", "6to4 tunneling (RFC 3056). The next 32 bits hold an IPv4 address."},
    {u"3fff::/20", "Documentation", "Reserved for examples and documentation (RFC 9637)."},
    {u"fc00::/7", "Unique local", "Unique local addresses (RFC 4193). The IPv6 match for private IPv4 space."},
    {u"fe80::/10", "Link-local", "Link-local (RFC 4291). Every IPv6 interface has one. Not routed."},
    {u"ff00::/8", "Multicast", "Multicast (RFC 4291). One sender reaches a group of receivers."},
    {u"2000::/3", "Global unicast", "Public address space (RFC 4291). Routed on the internet."},
};

struct TableRange {
  Range range;
  const Entry* entry;
};

// The stored pointer refers into the static table, so it stays valid for as long as the vector
// does.
template <std::size_t N>
std::vector<TableRange> rangesOf(const Entry (&entries)[N]) {
  std::vector<TableRange> ranges;
  for (const Entry& entry : entries) ranges.push_back({parseRangeOrBlock(entry.block).value(), &entry});
  return ranges;
}

// Built once, on first use.
const std::vector<TableRange>& tableOf(int version) {
  // These are function-local statics, initialised on the first call; any version other than 4 gets
  // the IPv6 table.
  static const std::vector<TableRange> ipv4 = rangesOf(kIpv4);
  static const std::vector<TableRange> ipv6 = rangesOf(kIpv6);
  return version == 4 ? ipv4 : ipv6;
}

// Both tests treat ends as inclusive.
bool holds(const Range& outer, const Range& inner) { return outer.start <= inner.start && inner.end <= outer.end; }
bool overlaps(const Range& a, const Range& b) { return a.start <= b.end && b.start <= a.end; }

}  // namespace

AddressType addressTypeOf(const Range& range) {
  const auto& table = tableOf(range.version);
  const TableRange* found = nullptr;
  bool anyOverlap = false;
  bool partOverlap = false;
  // found keeps the first holding entry in table order; partOverlap records any entry that touches
  // the range without holding it.
  for (const TableRange& candidate : table) {
    if (!overlaps(candidate.range, range)) continue;
    anyOverlap = true;
    if (holds(candidate.range, range)) {
      if (!found) found = &candidate;
    } else {
      partOverlap = true;
    }
  }
  if (found && !partOverlap) return {found->entry->label, found->entry->detail};
  if (anyOverlap) return {"Mixed", "The range covers more than one kind of address space."};
  if (range.version == 4) return {"Public", "Public address space. Routed on the internet."};
  return {"Reserved", "Reserved by the IETF. Not assigned for use now."};
}

std::string ipv4Class(std::uint32_t address) {
  // 10 gives A, 172 gives B, 192 gives C, 224 gives D, and 240 or more gives E.
  const unsigned first = address >> 24;
  if (first < 128) return "A";
  if (first < 192) return "B";
  if (first < 224) return "C";
  if (first < 240) return "D (multicast)";
  return "E (reserved)";
}

}  // namespace brambix::ip_cidr
