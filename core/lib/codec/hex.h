// Lower-case hexadecimal of bytes, two digits a byte, no separators.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace brambix::codec {

// Writes 2 × bytes.size() digits at `out` and returns the end.
char* encodeHexInto(std::span<const std::uint8_t> bytes, char* out);

std::string encodeHex(std::span<const std::uint8_t> bytes);

}  // namespace brambix::codec
