// The three stream formats, how their headers are told apart, and the original
// file name a GZIP header can carry.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace brambix::compression {

enum class Format { gzip, zlib, raw };

// "GZIP", "zlib", "raw deflate": the names messages use.
std::string_view formatName(Format format);

bool looksLikeGzip(std::span<const std::uint8_t> bytes);
// A zlib header: method 8 (deflate), a window of at most 32 KB, and check bits
// that make the first two bytes a multiple of 31.
bool looksLikeZlib(std::span<const std::uint8_t> bytes);

// GZIP, zlib, or raw deflate when neither header is there.
Format detectFormat(std::span<const std::uint8_t> bytes);

// The FNAME field of a GZIP header as UTF-8 (read as Latin-1), only its last path
// segment; nothing when the flag is clear, the name is empty, or the header is cut
// off before the name ends.
std::optional<std::string> gzipOriginalName(std::span<const std::uint8_t> bytes);

}  // namespace brambix::compression
