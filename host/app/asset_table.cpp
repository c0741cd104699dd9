/*
 * Keeps the embedded interface assets keyed by path and answers lookups the way a single-page
 * interface needs. fromBlob indexes the parsed records. resolve turns a request into a stored
 * path, falling back to the entry page. read Brotli-decodes one asset on each call. Records view
 * into the blob, so the blob must outlive the table.
 */
#include "host/app/asset_table.h"

#include <brotli/decode.h>

#include "host/app/request_path.h"

namespace brambix::host {
namespace {
constexpr std::string_view kEntryPage = "/index.html";
}

Result<AssetTable> AssetTable::fromBlob(std::span<const unsigned char> blob) {
  auto records = readAssetBlob(blob);
  if (!records) return records.error();
  AssetTable table;
  // When a path repeats, emplace keeps the first record and drops the later ones.
  for (const auto& record : records.value()) table.assets_.emplace(std::string(record.path), record);
  return table;
}

std::string_view AssetTable::resolve(std::string_view request) const {
  const auto found = [this](const std::string& path) -> std::string_view {
    const auto it = assets_.find(path);
    // The view points at the map's own key, so it stays valid as long as the table, unlike the
    // temporary candidate string.
    return it == assets_.end() ? std::string_view{} : std::string_view(it->first);
  };
  const auto entry = [&] { return found(std::string(kEntryPage)); };

  // A path that cannot name an asset (such as one with ".." in it) is treated
  // like any other miss; nothing here ever reaches the file system.
  const auto path = assetPathFromRequest(request);
  if (!path) return entry();
  if (*path == "/") return entry();

  for (const std::string& candidate :
       {*path, *path + ".html", path->back() == '/' ? *path + "index.html" : *path + "/index.html"}) {
    if (const auto hit = found(candidate); !hit.empty()) return hit;
  }
  return entry();
}

Result<std::string> AssetTable::read(std::string_view path) const {
  const auto it = assets_.find(path);
  if (it == assets_.end()) return makeError("No such asset: " + std::string(path));
  const BlobRecord& record = it->second;

  // The buffer is sized to originalSize up front, so a stream that decodes to more than that fails
  // instead of growing the buffer.
  std::string bytes(record.originalSize, '\0');
  size_t decodedSize = bytes.size();
  const auto status =
      BrotliDecoderDecompress(record.compressed.size(), reinterpret_cast<const uint8_t*>(record.compressed.data()),
                              &decodedSize, reinterpret_cast<uint8_t*>(bytes.data()));
  // A stream that decodes to fewer bytes than recorded is an error too.
  if (status != BROTLI_DECODER_RESULT_SUCCESS || decodedSize != record.originalSize) {
    return makeError("The embedded asset " + std::string(path) + " could not be decompressed.");
  }
  return bytes;
}

}  // namespace brambix::host
