/*
 * Parses typed block and range text into numbers. Two matchers reproduce JavaScript regular
 * expressions by hand, using JavaScript's whitespace set, and return views into the text.
 * parseBlock and parseRangeOrBlock trim the input, match it, and pass the parts to the address
 * parser. They turn a prefix length or a dotted netmask into a prefix. Each failure comes back as
 * a message for the user.
 */
#include "core/tools/ip-cidr/block.h"

#include <string>

#include "core/lib/js/whitespace.h"
#include "core/lib/text/utf16.h"

namespace brambix::ip_cidr {
namespace {

using Text = std::u16string_view;
using js::isJsWhitespace;

std::size_t skipSpace(Text text, std::size_t at) {
  while (at < text.size() && isJsWhitespace(text[at])) ++at;
  return at;
}

// Where the last whitespace character stands, or npos: everything after it is free of spaces.
std::size_t lastSpace(Text text) {
  for (std::size_t i = text.size(); i-- > 0;)
    if (isJsWhitespace(text[i])) return i;
  return Text::npos;
}

// True when the text from `from` on holds no whitespace (an empty rest included).
bool noSpaceFrom(std::size_t from, std::size_t last) { return last == Text::npos || from > last; }

bool allDigits(Text text) {
  for (char16_t c : text)
    if (c < u'0' || c > u'9') return false;
  return !text.empty();
}

// The decimal value of digits, saturated at 1000 (above every prefix length).
int smallNumber(Text digits) {
  int value = 0;
  // Saturating keeps a long digit run from overflowing int: "99999999999" gives 1000, which then
  // fails the prefix range check.
  for (char16_t c : digits) value = std::min(1000, value * 10 + (c - u'0'));
  return value;
}

}  // namespace

U128 maskOf(int version, int prefix) {
  const int bits = bitsOf(version);
  // Prefix 0 returns early because shifting by the full width would be undefined. For IPv4 /20,
  // all >> 20 is 0xFFF and the mask is 0xFFFFF000.
  if (prefix <= 0) return 0;
  const U128 all = maxValue(version);
  return prefix >= bits ? all : all & ~(all >> prefix);
}

std::optional<BlockParts> matchBlockPattern(Text text) {
  const std::size_t last = lastSpace(text);
  // The lazy first group ends at the earliest place where the rest of the pattern matches.
  for (std::size_t end = 1; end <= text.size(); ++end) {
    if (isJsWhitespace(text[end - 1])) break;  // the group holds no whitespace
    const Text address = text.substr(0, end);
    // The whole text is one run of non-space characters, so it is a bare address.
    if (end == text.size()) return BlockParts{address, std::nullopt, false};
    const std::size_t spaced = skipSpace(text, end);
    // \s* is greedy: its full run first, then the shorter ones (where only \s+\S+ can follow).
    if (spaced < text.size() && text[spaced] == u'/') {
      const std::size_t suffix = skipSpace(text, spaced + 1);
      if (noSpaceFrom(suffix, last)) return BlockParts{address, text.substr(suffix), true};
    }
    if (spaced > end) {
      if (spaced == text.size()) return BlockParts{address, std::nullopt, false};
      if (noSpaceFrom(spaced, last)) return BlockParts{address, text.substr(spaced), false};
    }
  }
  return std::nullopt;
}

std::optional<RangeParts> matchRangePattern(Text text) {
  const std::size_t last = lastSpace(text);
  std::size_t firstSpace = 0;
  while (firstSpace < text.size() && !isJsWhitespace(text[firstSpace])) ++firstSpace;
  // The greedy first group ends at the latest place where the rest matches.
  for (std::size_t end = std::min(firstSpace, text.size() == 0 ? 0 : text.size() - 1); end >= 1; --end) {
    const std::size_t dash = skipSpace(text, end);
    if (dash >= text.size() || text[dash] != u'-') continue;
    const std::size_t second = skipSpace(text, dash + 1);
    if (second < text.size() && noSpaceFrom(second, last)) return RangeParts{text.substr(0, end), text.substr(second)};
  }
  return std::nullopt;
}

Result<int> parseNetmask(Text text) {
  auto mask = parseIpv4(text);
  if (!mask) return makeError("The netmask is not valid. " + mask.error().message);
  const std::uint32_t inverted = ~mask.value();
  if (((inverted + 1u) & inverted) != 0)
    return makeError(text::utf16ToUtf8(text) + " is not a valid netmask. The 1 bits must be on the left with no gaps.");
  int hostBits = 0;
  for (std::uint32_t rest = inverted; rest; rest >>= 1) ++hostBits;
  return 32 - hostBits;
}

Result<Block> parseBlock(Text text) {
  text = js::trimJs(text);
  if (text.empty()) return makeError("Enter an IP address or a CIDR block.");
  const auto parts = matchBlockPattern(text);
  if (!parts) return makeError(quoted(text) + " is not an address or a CIDR block. Use a form such as 10.0.0.0/8.");
  auto address = parseAddress(parts->address);
  if (!address) return address.error();
  const int version = address.value().version;
  const int bits = bitsOf(version);
  // A bare address becomes a single-address block at the full width.
  if (!parts->suffix) return Block{address.value(), bits};
  const Text suffix = *parts->suffix;
  if (suffix.empty()) return makeError("Enter a prefix length after the slash, such as /24.");
  // Any suffix with a dot is read as a netmask, whether it follows a slash or only spaces.
  if (suffix.find(u'.') != Text::npos) {
    if (version == 6) return makeError("IPv6 does not use dotted netmasks. Use a prefix length, such as /64.");
    auto prefix = parseNetmask(suffix);
    if (!prefix) return prefix.error();
    return Block{address.value(), prefix.value()};
  }
  if (!allDigits(suffix))
    return makeError("The prefix " + quoted(suffix) + " is not a number. Use a prefix length such as /24.");
  const int prefix = smallNumber(suffix);
  if (prefix > bits)
    return makeError("An IPv" + std::to_string(version) + " prefix is from 0 to " + std::to_string(bits) +
                     ". This one is " + text::utf16ToUtf8(suffix) + ".");
  return Block{address.value(), prefix};
}

Result<Range> parseRangeOrBlock(Text text) {
  text = js::trimJs(text);
  if (text.empty()) return makeError("Enter an address, a CIDR block, or a range.");
  // The range form is tried only when there is no slash. Text that does not match it falls through
  // to parseBlock.
  if (text.find(u'/') == Text::npos) {
    if (const auto parts = matchRangePattern(text)) {
      auto start = parseAddress(parts->start);
      if (!start) return makeError("The start address is not valid. " + start.error().message);
      auto end = parseAddress(parts->end);
      if (!end) return makeError("The end address is not valid. " + end.error().message);
      if (start.value().version != end.value().version)
        return makeError("The start and end addresses must be the same IP version.");
      if (start.value().value > end.value().value) return makeError("The start address is after the end address.");
      return Range{start.value().version, start.value().value, end.value().value};
    }
  }
  auto block = parseBlock(text);
  if (!block) return block.error();
  const Address& address = block.value().address;
  const U128 mask = maskOf(address.version, block.value().prefix);
  const U128 network = address.value & mask;
  return Range{address.version, network, network | (maxValue(address.version) & ~mask)};
}

}  // namespace brambix::ip_cidr
