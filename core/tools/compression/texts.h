// The texts the Compression tool shows around a result: the notice above the
// output, the name a result is saved under, the ratio, the status line and the
// hex dump of binary output. Shared by the view and the `brambix compression` verbs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/tools/compression/formats.h"
#include "core/tools/compression/input.h"

namespace brambix::compression {

inline constexpr std::size_t kOutputLimit = 52428800;  // 50 MB of decompressed output
inline constexpr std::size_t kHexPreviewLimit = 4096;
inline constexpr std::string_view kLimitMessage =
    "The decompressed data is larger than 50.0 MB. The tool stopped there to protect memory.";
inline constexpr std::string_view kNoFormatMessage =
    "The data is not GZIP, zlib, or raw deflate. Check that you copied all of it.";

// "The data is not valid {format}. It is corrupt, cut short, or in a different format."
std::string invalidDataMessage(Format format);

struct NoticeFacts {
  Format format;
  bool chosen;  // a format was picked rather than detected
  Source source;
  std::string fileName;                     // when read from a file
  std::optional<std::string> originalName;  // from the GZIP header
  bool text;
  std::size_t outputSize;
};

std::string notice(const NoticeFacts& facts);

// The name a decompressed result is saved under.
std::string decompressedSaveName(const std::optional<std::string>& originalName, std::string_view fileName, bool text);

// compressed / original as "{n}% of original"; empty when the original is empty.
std::string ratioText(std::size_t compressed, std::size_t original);

// "{input} compressed · {output} original · {ratio}"
std::string decompressStatus(std::size_t input, std::size_t output);
// "{original} original · {compressed} compressed · {ratio}"
std::string compressStatus(std::size_t original, std::size_t compressed);

// At most the first 4096 bytes, 16 a line, two lower-case digits each, separated by spaces.
std::string hexDump(std::span<const std::uint8_t> bytes);

}  // namespace brambix::compression
