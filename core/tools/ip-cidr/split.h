// Splitting a block into equal subnets, by a new prefix length or by a number of subnets.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/tools/ip-cidr/analysis.h"

namespace brambix::ip_cidr {

inline constexpr std::size_t kSubnetListLimit = 256;

struct Subnet {
  U128 network = 0;
  U128 last = 0;
  std::string cidr;
};

struct SplitResult {
  int version = 4;
  int prefix = 0;               // the subnets' prefix
  Count count;                  // every subnet, listed or not
  Count size;                   // addresses in each
  std::vector<Subnet> subnets;  // the first `limit`, in address order
};

enum class SplitMode { Count, Prefix };

// The field as typed: digits only after trimming, then the number of subnets or the new prefix.
Result<SplitResult> splitBlock(const Analysis& analysis, SplitMode mode, std::u16string_view field,
                               std::size_t limit = kSubnetListLimit);
Result<SplitResult> splitByPrefix(const Analysis& analysis, int prefix, std::size_t limit = kSubnetListLimit);
Result<SplitResult> splitByCount(const Analysis& analysis, Count count, std::size_t limit = kSubnetListLimit);

// Whether more subnets exist than are listed.
bool splitIsCut(const SplitResult& split);
// "<count> subnets of /<prefix>, with <size> addresses each." and, when cut, " The list shows the first 256."
std::string splitSummary(const SplitResult& split);

}  // namespace brambix::ip_cidr
