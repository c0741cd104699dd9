// Reading the compressed text a user pastes: hex (with "0x", "\x", ":" and
// whitespace allowed anywhere) or Base64, where Base64 that decodes to more
// Base64 starting "H4sI" (GZIP's header in Base64, as Kubernetes Secret data
// wraps Helm releases) is decoded a second time.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/lib/result.h"

namespace brambix::compression {

inline constexpr std::string_view kInputMessage = "Enter compressed data as Base64 or hex.";

enum class Source { hex, base64, base64Twice, file };

struct CompressedInput {
  std::vector<std::uint8_t> bytes;
  Source source;
};

Result<CompressedInput> readCompressedText(std::string_view utf8);

}  // namespace brambix::compression
