/*
 * Names a file type by comparing the first bytes with a fixed list of prefixes, the first match
 * winning. A RIFF check for WebP follows; an empty view means no type matched.
 */
#include "core/lib/codec/mime.h"

#include <algorithm>

namespace brambix::codec {

namespace {

struct Signature {
  std::string_view start;
  std::string_view type;
};

// Tested in this order.
constexpr Signature kSignatures[] = {
    {"\x89PNG", "image/png"},    {"\xFF\xD8\xFF", "image/jpeg"},    {"GIF8", "image/gif"},
    {"%PDF", "application/pdf"}, {"PK\x03\x04", "application/zip"},
};

bool startsWith(std::span<const std::uint8_t> bytes, std::string_view start) {
  // Each signature char is compared as an unsigned byte, so bytes above 0x7F match. The size check
  // makes a shorter input fail instead of reading past its end.
  return bytes.size() >= start.size() &&
         std::equal(start.begin(), start.end(), bytes.begin(),
                    [](char want, std::uint8_t byte) { return static_cast<std::uint8_t>(want) == byte; });
}

}  // namespace

std::string_view sniffMimeType(std::span<const std::uint8_t> bytes) {
  for (const Signature& signature : kSignatures)
    if (startsWith(bytes, signature.start)) return signature.type;
  // RIFF container whose form type begins "WE" (WEBP).
  if (startsWith(bytes, "RIFF") && bytes.size() >= 10 && bytes[8] == 'W' && bytes[9] == 'E') return "image/webp";
  return {};
}

}  // namespace brambix::codec
