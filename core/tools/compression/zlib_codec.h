// The three formats over zlib, for the command line (the interface uses the web
// engine's own compression streams). Inflation stops as soon as the output passes
// the limit, so a small crafted stream never holds more than that in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "core/tools/compression/formats.h"

namespace brambix::compression {

enum class InflateError { none, corrupt, tooLarge };

struct Inflated {
  std::string bytes;
  InflateError error = InflateError::none;
};

// A stream that ends early, has data after its end, or fails its checks is corrupt.
Inflated inflateLimited(std::span<const std::uint8_t> input, Format format, std::size_t limit);

// Compressed at zlib's default level.
std::string deflateBytes(std::span<const std::uint8_t> input, Format format);

}  // namespace brambix::compression
