// Blocks (an address with a prefix length or a netmask) and ranges of addresses.
#pragma once

#include <optional>
#include <string_view>

#include "core/lib/result.h"
#include "core/tools/ip-cidr/address.h"

namespace brambix::ip_cidr {

struct Block {
  Address address;
  int prefix = 32;
};

struct Range {
  int version = 4;
  U128 start = 0;
  U128 end = 0;  // inclusive
  bool operator==(const Range&) const = default;
};

// The top `prefix` bits of the version's width set.
U128 maskOf(int version, int prefix);

// A dotted IPv4 netmask as a prefix length.
Result<int> parseNetmask(std::u16string_view text);

// "10.0.0.0/8", "10.0.0.0 / 8", "172.16.5.4 255.255.240.0" or a bare address (the full prefix).
Result<Block> parseBlock(std::u16string_view text);

// "10.0.0.5 - 10.0.0.20", or a block as the range from its network to its last address.
Result<Range> parseRangeOrBlock(std::u16string_view text);

// The parts of ^(\S+?)\s*(?:\/\s*(\S*)|\s+(\S+))?$ with JavaScript's \s: the
// address and, when present, the suffix; `slash` tells the first alternative.
struct BlockParts {
  std::u16string_view address;
  std::optional<std::u16string_view> suffix;
  bool slash = false;
};
std::optional<BlockParts> matchBlockPattern(std::u16string_view text);

// The parts of ^(\S+)\s*-\s*(\S+)$.
struct RangeParts {
  std::u16string_view start;
  std::u16string_view end;
};
std::optional<RangeParts> matchRangePattern(std::u16string_view text);

}  // namespace brambix::ip_cidr
