/*
 * Turns a parsed block into an Analysis, then into the labelled rows and verdicts the interface
 * shows. analyze derives the masks, network, last address, host range and counts with bit
 * operations and attaches the address type. The row builders and containsCheck only read that
 * result. Each row pairs a shown text with the text to copy, so a count can show one form and copy
 * its full decimal.
 */
#include "core/tools/ip-cidr/analysis.h"

#include "core/tools/ip-cidr/address_format.h"

namespace brambix::ip_cidr {

Analysis analyze(const Block& block) {
  Analysis a;
  a.version = block.address.version;
  a.bits = bitsOf(a.version);
  a.address = block.address.value;
  a.prefix = block.prefix;
  a.netmask = maskOf(a.version, a.prefix);
  a.wildcard = maxValue(a.version) & ~a.netmask;
  a.network = a.address & a.netmask;
  a.last = a.network | a.wildcard;
  a.hostBitsSet = a.address != a.network;
  const int hostBits = a.bits - a.prefix;
  a.total = Count::powerOfTwo(hostBits);
  a.firstHost = a.network;
  a.lastHost = a.last;
  a.usable = a.total;
  // The defaults above already fit /32 and /128, where the one address is both the first and the
  // last host.
  if (hostBits == 0) {
    a.hostNote = "A single address.";
  } else if (hostBits == 1) {
    // For /31 and /127, firstHost and lastHost stay at network and last, and both addresses count
    // as hosts.
    a.hostNote = a.version == 4
                     ? "A point-to-point link (RFC 3021). Both addresses are usable, and there is no broadcast."
                     : "A point-to-point link (RFC 6164). Both addresses are usable.";
  } else if (a.version == 4) {
    // /24 gives 256 total and 254 usable, from .1 to .254; this is the only branch that sets
    // broadcast.
    a.firstHost = a.network + 1;
    a.lastHost = a.last - 1;
    a.usable = a.total.minus(2);
    a.broadcast = a.last;
    a.hostNote = "The network and broadcast addresses are not usable as hosts.";
  } else {
    // Only the first address is dropped; lastHost stays at last.
    a.firstHost = a.network + 1;
    a.usable = a.total.minus(1);
    a.hostNote =
        "IPv6 has no broadcast. The first address is the Subnet-Router anycast address (RFC 4291), so it is not "
        "counted.";
  }
  // The type is judged on the whole block from network to last, not on the entered address.
  a.type = addressTypeOf(a.range());
  // The class is read from the low 32 bits of the entered address.
  if (a.version == 4) a.ipv4Class = ipv4Class(static_cast<std::uint32_t>(a.address));
  return a;
}

Result<Analysis> analyzeBlock(std::u16string_view text) {
  auto block = parseBlock(text);
  if (!block) return block.error();
  return analyze(block.value());
}

std::optional<std::string> hostInBlockLine(const Analysis& a) {
  if (!a.hostBitsSet) return std::nullopt;
  return formatAddress(a.address, a.version) + " is a host in the block " + formatCidr(a.network, a.prefix, a.version) +
         ".";
}

namespace {

ValueRow row(std::string label, std::string value) { return {std::move(label), value, value}; }
// The row shows largeCountText but copies decimalText of the same count.
ValueRow countRow(std::string label, Count count) {
  return {std::move(label), largeCountText(count), decimalText(count)};
}

}  // namespace

std::vector<ValueRow> blockRows(const Analysis& a) {
  const auto address = [&](U128 value) { return formatAddress(value, a.version); };
  std::vector<ValueRow> rows{
      row("CIDR block", formatCidr(a.network, a.prefix, a.version)),
      row("Network address", address(a.network)),
  };
  // An IPv4 /31 or /32 has no broadcast, so the row shows None with an empty copy text. IPv6 shows
  // the last address instead.
  if (a.version == 4)
    rows.push_back(a.broadcast ? row("Broadcast address", address(*a.broadcast))
                               : ValueRow{"Broadcast address", "None", ""});
  else
    rows.push_back(row("Last address", address(a.last)));
  rows.push_back(row("First usable host", address(a.firstHost)));
  rows.push_back(row("Last usable host", address(a.lastHost)));
  rows.push_back(row("Netmask", address(a.netmask)));
  rows.push_back(row("Wildcard mask", address(a.wildcard)));
  rows.push_back(row("Prefix length", "/" + std::to_string(a.prefix)));
  rows.push_back(countRow("Total addresses", a.total));
  rows.push_back(countRow("Usable hosts", a.usable));
  return rows;
}

std::vector<ValueRow> representationRows(const Analysis& a) {
  std::vector<ValueRow> rows;
  if (a.version == 6) {
    rows.push_back(row("Compressed", formatIpv6(a.address)));
    rows.push_back(row("Expanded", expandedIpv6(a.address)));
    if (isIpv4Mapped(a.address))
      rows.push_back(row("Embedded IPv4", formatIpv4(static_cast<std::uint32_t>(a.address))));
  }
  rows.push_back(row("Decimal", decimalText(a.address)));
  rows.push_back(row("Hex", hexText(a.address, a.version)));
  if (a.version == 4) {
    const auto ipv4 = static_cast<std::uint32_t>(a.address);
    rows.push_back(row("IPv4-mapped IPv6", "::ffff:" + formatIpv4(ipv4)));
    rows.push_back(row("IPv4-mapped IPv6 (hex)", mappedHexText(ipv4)));
  }
  rows.push_back(row("Reverse DNS name", reverseDnsName(a.address, a.version)));
  rows.push_back(row("Reverse DNS zone", reverseDnsZone(a.network, a.prefix, a.version)));
  // Both binary rows carry the prefix, so the view can mark the network bits in each group.
  ValueRow binary = row("Binary", binaryGroups(a.address, a.version));
  binary.binaryPrefix = a.prefix;
  rows.push_back(binary);
  ValueRow mask = row("Netmask binary", binaryGroups(a.netmask, a.version));
  mask.binaryPrefix = a.prefix;
  rows.push_back(mask);
  return rows;
}

Result<Containment> containsCheck(const Analysis& a, std::u16string_view text) {
  auto range = parseRangeOrBlock(text);
  if (!range) return range.error();
  const Range& r = range.value();
  // A version mismatch is an error, not an Outside verdict.
  if (r.version != a.version)
    return makeError("The block is IPv" + std::to_string(a.version) + ", but this is IPv" + std::to_string(r.version) +
                     ". Compare addresses of the same version.");
  if (a.network <= r.start && r.end <= a.last) return Containment::Inside;
  if (r.start <= a.last && a.network <= r.end) return Containment::Partial;
  return Containment::Outside;
}

std::string containmentText(Containment verdict) {
  switch (verdict) {
    case Containment::Inside: return "Inside the block.";
    case Containment::Partial: return "Partly inside the block. Some addresses fall outside it.";
    case Containment::Outside: return "Outside the block.";
  }
  // Reached only for a value outside the three enumerators.
  return {};
}

}  // namespace brambix::ip_cidr
