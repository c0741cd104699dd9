// File types from the first bytes of a file.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace brambix::codec {

// The type whose signature the bytes start with (PNG, JPEG, GIF, PDF, ZIP, WebP),
// or an empty view when none matches. A file shorter than a signature does not match it.
// The Base64 view sniffs in TypeScript; both run tests/mime_sniff.twin.json.
std::string_view sniffMimeType(std::span<const std::uint8_t> bytes);

}  // namespace brambix::codec
