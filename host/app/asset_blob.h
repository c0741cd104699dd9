// The embedded asset table's byte layout, written at build time and read at
// start. All integers little-endian:
//   "BRXASSET"  u32 version (1)  u32 count
//   count × { u32 pathLength  u64 offset  u64 compressedSize  u64 originalSize  path bytes }
//   the compressed bodies, at their offsets from the start of the blob
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/lib/result.h"

namespace brambix::host {

struct BlobEntry {
  std::string path;        // absolute, beginning with "/"
  std::string compressed;  // Brotli stream
  std::uint64_t originalSize = 0;
};

struct BlobRecord {
  std::string_view path;
  std::string_view compressed;  // points into the blob
  std::uint64_t originalSize = 0;
};

std::string writeAssetBlob(const std::vector<BlobEntry>& entries);

// Checks every length and offset against the blob's size, so a damaged blob
// gives an error rather than a read past its end.
Result<std::vector<BlobRecord>> readAssetBlob(std::span<const unsigned char> blob);

}  // namespace brambix::host
