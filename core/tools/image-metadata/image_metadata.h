// The image metadata engine: what a JPEG, PNG or WebP file says about where it
// came from, and a clean copy without it that keeps the compressed image data
// byte for byte.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/lib/metadata/byte_text.h"
#include "core/lib/metadata/finding.h"
#include "core/lib/result.h"

namespace brambix::image_metadata {

using metadata::Bytes;

// Inflates zlib data to at most `limit` bytes; nothing when the data is damaged or
// inflates to more. Natively zlib; in the interface a call into the page's library.
using Inflate = std::function<std::optional<std::string>(Bytes data, std::size_t limit)>;

// A compressed text or profile inflates to at most this, so a small hostile chunk
// cannot take all the memory; beyond it the text reads "(could not decompress)".
inline constexpr std::size_t kInflateLimit = std::size_t{16} << 20;

struct Options {
  bool keepColorProfile = true;
  bool keepOrientation = true;
  Inflate inflate;  // none: compressed texts read "(could not decompress)"
};

struct Inspection {
  std::string format;  // "jpeg", "png", "webp"
  std::uint64_t size = 0;
  std::vector<metadata::Finding> findings;
  std::optional<int> orientation;
  bool hasAi = false;
  bool hasLocation = false;
};

struct CleanResult {
  std::string bytes;
  Inspection before;
  Inspection after;
  std::uint64_t removedCount = 0;
  std::int64_t savedBytes = 0;
};

// "jpeg", "png", "webp", "gif", "avif", "heic" or "unknown".
std::string_view detectImageFormat(Bytes bytes);

Result<Inspection> inspectImage(Bytes bytes, const Options& options);
Result<CleanResult> cleanImage(Bytes bytes, const Options& options);

// "Photo.JPG" as JPEG gives "Photo-clean.jpg"; a foreign extension is replaced.
std::string cleanFileName(std::string_view name, std::string_view format);

// "EXIF", "XMP", "C2PA" traces found by searching the bytes, for formats not parsed here.
std::vector<std::string> sniffMetadataKinds(Bytes bytes);

// The inspection as JSON: {"format","size","orientation","hasAi","hasLocation","findings"}.
std::string inspectionJson(const Inspection& inspection);

}  // namespace brambix::image_metadata
