/*
 * Splits an analysed block into equal subnets, either by a new prefix or by a number of subnets.
 * splitBlock checks the typed field and routes it to splitByCount or splitByPrefix. splitByCount
 * finds the shortest prefix with enough subnets and calls splitByPrefix. splitByPrefix computes
 * the exact count and size as Count values and lists at most limit subnets.
 */
#include "core/tools/ip-cidr/split.h"

#include "core/lib/js/whitespace.h"
#include "core/lib/text/utf16.h"
#include "core/tools/ip-cidr/address_format.h"

namespace brambix::ip_cidr {

Result<SplitResult> splitByPrefix(const Analysis& a, int prefix, std::size_t limit) {
  // A prefix shorter than the block's is rejected before the version's range check.
  if (prefix < a.prefix)
    return makeError("The new prefix must be /" + std::to_string(a.prefix) +
                     " or longer. A shorter prefix makes a bigger block, not a subnet.");
  if (prefix > a.bits)
    return makeError("An IPv" + std::to_string(a.version) + " prefix is from 0 to " + std::to_string(a.bits) + ".");
  SplitResult split;
  split.version = a.version;
  split.prefix = prefix;
  // Both are powers of two: a /24 split to /26 gives 2^2 = 4 subnets of 2^6 = 64 addresses.
  split.count = Count::powerOfTwo(prefix - a.prefix);
  split.size = Count::powerOfTwo(a.bits - prefix);
  // The host bits of one subnet, kept within the version's width; each subnet's last address is
  // network | wildcard.
  const U128 wildcard = maxValue(a.version) & ~maskOf(a.version, prefix);
  const int sizeBits = a.bits - prefix;
  // Stops at the limit or after the last subnet. count.top means 2^128 subnets, which only the
  // limit stops.
  for (U128 i = 0; i < limit && (split.count.top || i < split.count.low); ++i) {
    // sizeBits is below 128 whenever there is more than one subnet to step over.
    const U128 network = a.network + (sizeBits >= 128 ? 0 : i << sizeBits);
    split.subnets.push_back({network, network | wildcard, formatCidr(network, prefix, a.version)});
  }
  return split;
}

Result<SplitResult> splitByCount(const Analysis& a, Count count, std::size_t limit) {
  // Zero subnets is refused; bitsToHold needs a count of at least 1.
  if (count == Count{}) return makeError("Enter a whole number of subnets, 1 or more.");
  // The count rounds up to a power of two: 3 needs 2 bits, so a /24 becomes four /26 subnets.
  const int needed = bitsToHold(count);
  const int hostBits = a.bits - a.prefix;
  // More bits than the block's host bits cannot fit: a /24 has 8, so 257 (bitsToHold 9) is
  // refused.
  if (needed > hostBits)
    return makeError("A /" + std::to_string(a.prefix) + " can hold at most " +
                     largeCountText(Count::powerOfTwo(hostBits)) + " subnets.");
  return splitByPrefix(a, a.prefix + needed, limit);
}

Result<SplitResult> splitBlock(const Analysis& a, SplitMode mode, std::u16string_view field, std::size_t limit) {
  const std::string digits = text::utf16ToUtf8(js::trimJs(field));
  Count number;
  // Only digits are accepted, so signs, decimal points and inner spaces are refused before
  // parsing.
  bool onlyDigits = !digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos;
  if (!onlyDigits)
    return makeError(mode == SplitMode::Count ? "Enter a whole number of subnets."
                                              : "Enter a prefix length, such as 26.");
  // Digits beyond 2^129 hold more subnets, or a longer prefix, than any block has.
  if (!parseDecimal(digits, number)) number = Count{~U128(0), true};
  // A number too large to parse has saturated to the largest Count, which splitByCount then
  // refuses as too many subnets.
  if (mode == SplitMode::Count) return splitByCount(a, number, limit);
  // Prefixes above 1000 are clamped so the value fits an int; splitByPrefix still rejects them
  // through the version's range check.
  const int prefix = number.top || number.low > 1000 ? 1000 : static_cast<int>(number.low);
  return splitByPrefix(a, prefix, limit);
}

// The split is cut when more subnets exist than were listed.
bool splitIsCut(const SplitResult& split) { return split.count.top || split.count.low > split.subnets.size(); }

std::string splitSummary(const SplitResult& split) {
  std::string line = largeCountText(split.count) + " subnets of /" + std::to_string(split.prefix) + ", with " +
                     largeCountText(split.size) + " addresses each.";
  if (splitIsCut(split)) line += " The list shows the first " + std::to_string(split.subnets.size()) + ".";
  return line;
}

}  // namespace brambix::ip_cidr
