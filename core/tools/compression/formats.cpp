/*
 * Recognises GZIP and zlib headers and reads the stored file name from a GZIP header; detectFormat
 * tries GZIP, then zlib, and returns raw deflate otherwise, since raw deflate has no header.
 */
#include "core/tools/compression/formats.h"

#include "core/lib/text/utf16.h"

namespace brambix::compression {

std::string_view formatName(Format format) {
  switch (format) {
    case Format::gzip: return "GZIP";
    case Format::zlib: return "zlib";
    case Format::raw: break;
  }
  return "raw deflate";
}

bool looksLikeGzip(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 2 && bytes[0] == 0x1F && bytes[1] == 0x8B;
}

bool looksLikeZlib(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 2) return false;
  const unsigned first = bytes[0];
  // For 78 9C: the low nibble is 8, the high nibble is 7, and 0x789C = 30876 = 31 × 996.
  return (first & 0x0F) == 8 && (first >> 4) <= 7 && ((first << 8) | bytes[1]) % 31 == 0;
}

Format detectFormat(std::span<const std::uint8_t> bytes) {
  if (looksLikeGzip(bytes)) return Format::gzip;
  if (looksLikeZlib(bytes)) return Format::zlib;
  return Format::raw;
}

std::optional<std::string> gzipOriginalName(std::span<const std::uint8_t> bytes) {
  constexpr std::uint8_t kExtra = 0x04;
  constexpr std::uint8_t kName = 0x08;
  if (!looksLikeGzip(bytes) || bytes.size() < 10 || (bytes[3] & kName) == 0) return std::nullopt;
  std::size_t at = 10;
  if (bytes[3] & kExtra) {
    if (bytes.size() < 12) return std::nullopt;
    // FEXTRA's length is little-endian at bytes 10–11; 05 00 puts the name at 17, and a length
    // past the end makes the loop below return nothing.
    at = 12 + (std::size_t{bytes[10]} | std::size_t{bytes[11]} << 8);
  }
  std::size_t segment = at;
  std::size_t end = at;
  for (;; ++end) {
    if (end >= bytes.size()) return std::nullopt;  // no terminating zero: the header is cut off
    if (bytes[end] == 0) break;
    // "dir/a.txt" gives "a.txt"; a name ending in a separator leaves nothing.
    if (bytes[end] == '/' || bytes[end] == '\\') segment = end + 1;
  }
  if (segment == end) return std::nullopt;
  std::string name;
  for (std::size_t i = segment; i < end; ++i) text::appendUtf8(name, bytes[i]);
  return name;
}

}  // namespace brambix::compression
