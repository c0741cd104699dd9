// The video metadata engine: what an MP4-family or Matroska file says about where
// it came from, as findings, and the byte changes that overwrite each metadata
// block in place with padding of the same size. Only headers and metadata are
// read, through a source that reads bytes at an offset, so a large file is never
// held whole.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/lib/metadata/finding.h"
#include "core/lib/result.h"

namespace brambix::video_metadata {

// Bytes at an offset: natively pread, in tests memory, in the interface a worker
// reading slices of the opened file.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual std::uint64_t size() const = 0;
  // Exactly `length` bytes at `offset` into `out`; false when they cannot be read.
  virtual bool read(std::uint64_t offset, std::size_t length, std::string& out) = 0;
};

class MemorySource : public ByteSource {
 public:
  explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
  std::uint64_t size() const override { return bytes_.size(); }
  bool read(std::uint64_t offset, std::size_t length, std::string& out) override {
    if (offset > bytes_.size() || length > bytes_.size() - offset) return false;
    out.assign(bytes_.substr(offset, length));
    return true;
  }

 private:
  std::string_view bytes_;
};

struct Options {
  bool clearDates = true;
  bool removeMetadataTracks = true;
  bool keepFonts = true;
};

// Bytes to write at an offset, as many as they replace.
struct Patch {
  std::uint64_t offset = 0;
  std::string bytes;
};

struct Inspection {
  std::string format;  // mp4, mov, m4v, 3gp, mkv, webm
  std::vector<metadata::Finding> findings;
  std::vector<Patch> patches;
  std::vector<std::string> warnings;
  std::uint64_t size = 0;
  bool hasAi = false;
  bool hasLocation = false;
};

Result<Inspection> inspectVideo(ByteSource& source, const Options& options);

// The whole file with the patches applied, written through `write` piece by piece:
// slices of the source between the patches, so memory stays small.
template <class Write>
bool copyWithPatches(ByteSource& source, const std::vector<Patch>& patches, Write write);

// "clip.MOV" as mov gives "clip-clean.MOV"; a foreign extension becomes the format id.
std::string videoOutputName(std::string_view name, std::string_view format);

std::string_view videoFormatName(std::string_view format);  // "MP4", "WebM", ...
std::string_view videoMediaType(std::string_view format);   // "video/mp4", ...

std::string inspectionJson(const Inspection& inspection);

// Internals shared by the two container readers.
namespace detail {
Result<Inspection> inspectIsoMedia(ByteSource& source, const Options& options);
Result<Inspection> inspectMatroska(ByteSource& source, const Options& options);

// What a reader gathered, moved into its inspection.
inline Inspection finishInspection(Inspection inspection, metadata::FindingCollector& collector,
                                   std::vector<Patch>& patches, std::vector<std::string>& warnings) {
  inspection.findings = std::move(collector.findings());
  inspection.patches = std::move(patches);
  inspection.warnings = std::move(warnings);
  return inspection;
}
}  // namespace detail

template <class Write>
bool copyWithPatches(ByteSource& source, const std::vector<Patch>& patches, Write write) {
  constexpr std::size_t kPiece = std::size_t{4} << 20;
  std::vector<const Patch*> ordered;
  for (const Patch& patch : patches) ordered.push_back(&patch);
  std::sort(ordered.begin(), ordered.end(), [](const Patch* a, const Patch* b) { return a->offset < b->offset; });
  std::string piece;
  std::uint64_t at = 0;
  const auto copyTo = [&](std::uint64_t end) {
    while (at < end) {
      const auto length = static_cast<std::size_t>(std::min<std::uint64_t>(kPiece, end - at));
      if (!source.read(at, length, piece) || !write(std::string_view(piece))) return false;
      at += length;
    }
    return true;
  };
  for (const Patch* patch : ordered) {
    if (patch->offset < at) continue;  // overlapping patches do not occur; the first one counts
    if (!copyTo(patch->offset) || !write(std::string_view(patch->bytes))) return false;
    at = patch->offset + patch->bytes.size();
  }
  return copyTo(source.size());
}

}  // namespace brambix::video_metadata
