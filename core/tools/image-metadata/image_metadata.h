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

// The clean copy as pieces: ranges of the input and bytes made here, so that an
// inspection needs no copy and a large image can be written out piece by piece
// without being built whole in memory.
class CleanPieces {
 public:
  void keep(std::size_t offset, std::size_t length) { pieces_.push_back({offset, length, {}}); }
  void insert(std::string bytes) { pieces_.push_back({0, 0, std::move(bytes)}); }
  // Hands each piece to `sink` in order; false as soon as the sink answers false.
  bool forEach(Bytes input, const std::function<bool(Bytes piece)>& sink) const;
  std::string assemble(Bytes input) const;

 private:
  struct Piece {
    std::size_t offset;
    std::size_t length;
    std::string made;
  };
  std::vector<Piece> pieces_;
};

// A clean copy worked out but not yet built.
struct CleanPlan {
  std::string format;
  Inspection before;
  CleanPieces pieces;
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

// cleanImage in two steps, for a caller that writes the pieces itself: the plan, and
// then the check of the copy as built (its format kept, readable), which answers its
// inspection or "Cleaning produced an invalid file. The original is unchanged."
Result<CleanPlan> planCleanImage(Bytes bytes, const Options& options);
Result<Inspection> checkCleanImage(Bytes clean, std::string_view format, const Options& options);

// "Photo.JPG" as JPEG gives "Photo-clean.jpg"; a foreign extension is replaced.
std::string cleanFileName(std::string_view name, std::string_view format);

// "EXIF", "XMP", "C2PA" traces found by searching the bytes, for formats not parsed here.
std::vector<std::string> sniffMetadataKinds(Bytes bytes);

// The inspection as JSON: {"format","size","orientation","hasAi","hasLocation","findings"}.
std::string inspectionJson(const Inspection& inspection);

}  // namespace brambix::image_metadata
