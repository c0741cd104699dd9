// Builds asset tables in memory, compressed the way the build step does.
#pragma once

#include <brotli/encode.h>

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "host/app/asset_blob.h"

namespace brambix::host::testing {

inline std::string brotli(const std::string& bytes) {
  std::string out(BrotliEncoderMaxCompressedSize(bytes.size()) + 16, '\0');
  size_t size = out.size();
  BrotliEncoderCompress(5, 22, BROTLI_MODE_GENERIC, bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()), &size,
                        reinterpret_cast<uint8_t*>(out.data()));
  out.resize(size);
  return out;
}

// {path, content} pairs to a blob.
inline std::string makeBlob(const std::vector<std::pair<std::string, std::string>>& files) {
  std::vector<BlobEntry> entries;
  for (const auto& [path, content] : files) entries.push_back({path, brotli(content), content.size()});
  return writeAssetBlob(entries);
}

inline std::span<const unsigned char> bytesOf(const std::string& blob) {
  return {reinterpret_cast<const unsigned char*>(blob.data()), blob.size()};
}

}  // namespace brambix::host::testing
