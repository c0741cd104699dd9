// Bytes written as hexadecimal pairs, with white space anywhere.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/lib/result.h"

namespace brambix::checksum {

inline constexpr char kHexPairsMessage[] = "Enter complete hex byte pairs, separated by optional spaces.";

// JavaScript white space is removed; the rest must be whole pairs of hex digits
// of either case. An empty text gives no bytes.
Result<std::vector<std::uint8_t>> readHexBytes(std::u16string_view text);

}  // namespace brambix::checksum
