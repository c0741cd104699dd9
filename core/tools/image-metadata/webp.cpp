// WebP: RIFF chunks; the image chunks are kept, the extended header's flags are
// brought in line with what the clean copy still holds.
#include <array>
#include <optional>

#include "core/lib/metadata/byte_order.h"
#include "core/lib/metadata/c2pa.h"
#include "core/lib/metadata/xmp.h"
#include "core/tools/image-metadata/exif.h"
#include "core/tools/image-metadata/icc_iptc.h"
#include "core/tools/image-metadata/image_formats.h"

namespace brambix::image_metadata {
namespace {

using metadata::FindingKind;

// The chunks copied into the clean file as they are, apart from VP8X's flags byte.
constexpr std::array<std::string_view, 6> kImageChunks{"VP8 ", "VP8L", "VP8X", "ALPH", "ANIM", "ANMF"};

// These are bits of the first data byte of VP8X.
constexpr std::uint8_t kIccFlag = 0x20, kExifFlag = 0x08, kXmpFlag = 0x04;

bool isImageChunk(std::string_view fourcc) {
  for (const auto name : kImageChunks)
    if (name == fourcc) return true;
  return false;
}

// Trailing spaces are trimmed so "XMP " prints as "XMP", and the bytes are read as Latin-1 so any
// byte makes valid UTF-8.
std::string fourccText(std::string_view fourcc) {
  std::size_t end = fourcc.size();
  while (end > 0 && fourcc[end - 1] == ' ') --end;
  return metadata::latin1ToUtf8(metadata::asBytes(fourcc.substr(0, end)));
}

}  // namespace

Result<Walked> walkWebp(Bytes bytes, const Options& options) {
  Walked walked;
  auto& collector = walked.collector;
  // The RIFF size counts the bytes after its first 8, so the walk ends there. It is clamped to the
  // real length when the header claims more.
  const std::uint64_t riffEnd = std::min<std::uint64_t>(std::uint64_t{metadata::le32(bytes, 4)} + 8, bytes.size());
  struct Kept {
    std::size_t offset, length;
  };
  std::vector<Kept> kept;
  bool iccKept = false, any = false, imageSeen = false;
  // The extended header is the first image chunk; what stood before it (a stray
  // chunk) is dropped, so the clean copy is read the same way when cleaned again.
  std::optional<std::size_t> vp8x;
  // 12 skips "RIFF", the size field and "WEBP".
  std::size_t at = 12;
  while (at + 8 <= riffEnd) {
    const std::string_view fourcc = metadata::asChars(bytes.subspan(at, 4));
    const std::uint64_t size = metadata::le32(bytes, at + 4);
    // A chunk with an odd size is followed by one pad byte that the size does not count.
    const std::uint64_t padded = size + (size & 1);
    // The data must be present. A missing final pad byte is allowed and is clamped away by total
    // below.
    if (at + 8 + size > bytes.size()) return makeError("The WebP file is cut off.");
    any = true;
    // vp8x records an index into kept only when VP8X is the first image chunk seen, so a VP8X
    // found later gets no flag rewrite.
    if (!imageSeen && isImageChunk(fourcc)) {
      imageSeen = true;
      if (fourcc == "VP8X") vp8x = kept.size();
    }
    const Bytes data = bytes.subspan(at + 8, size);
    const std::size_t total = static_cast<std::size_t>(std::min<std::uint64_t>(8 + padded, bytes.size() - at));
    if (isImageChunk(fourcc)) {
      kept.push_back({at, total});
    } else if (fourcc == "ICCP") {
      if (options.keepColorProfile) {
        kept.push_back({at, total});
        iccKept = true;
      }
      // The profile is reported either way; the last argument says whether it is kept.
      addIccFinding(iccDescription(data), size, collector, "WebP ICCP", options.keepColorProfile);
    } else if (fourcc == "EXIF") {
      using namespace std::string_view_literals;
      // The "Exif\0\0" prefix is optional, so the TIFF block may start at byte 0 or byte 6.
      const bool prefixed = data.size() >= 6 && metadata::asChars(data.first(6)) == "Exif\0\0"sv;
      parseExif(prefixed ? data.subspan(6) : data, collector, "WebP EXIF", options.keepOrientation);
    } else if (fourcc == "XMP ") {
      metadata::parseXmpPacket(metadata::utf8OrLatin1(data), collector, "WebP XMP");
    } else if (fourcc == "C2PA") {
      metadata::parseC2paStore(data, collector, "WebP C2PA");
    } else {
      // Any other chunk is reported as removable and is not added to kept, so it is dropped.
      collector.add({FindingKind::Other, "Chunk " + fourccText(fourcc), metadata::engineSizeText(size), std::nullopt,
                     "WebP", true});
    }
    at += total;
  }
  // A file with no chunk header after the 12-byte header is damaged, even when the RIFF size is
  // valid.
  if (!any) return makeError("The WebP structure is damaged.");

  const int orientation = collector.orientation.value_or(1);
  // Orientation 1 needs no chunk. A simple WebP without VP8X has no flag to announce EXIF, so it
  // loses its orientation.
  const bool addOrientation = vp8x && options.keepOrientation && orientation != 1;
  std::string header(bytes.begin(), bytes.begin() + 12);
  std::string orientationChunk;
  if (addOrientation) {
    const auto block = orientationBlock(orientation);
    // 0x1A = 26, little-endian, is the length of the orientation block. The length is even, so no
    // pad byte follows.
    orientationChunk = std::string("EXIF\x1A\0\0\0", 8);
    orientationChunk.append(reinterpret_cast<const char*>(block.data()), block.size());
  }
  // total starts with the 12-byte header, so total - 8 is the RIFF size of the clean copy.
  std::uint64_t total = 12 + orientationChunk.size();
  for (const Kept& chunk : kept) total += chunk.length;
  metadata::putLe32(reinterpret_cast<std::uint8_t*>(header.data()) + 4, static_cast<std::uint32_t>(total - 8));
  auto& clean = walked.clean;
  clean.insert(std::move(header));
  for (std::size_t i = 0; i < kept.size(); ++i) {
    const Kept& chunk = kept[i];
    // The length check makes sure byte 8 of the chunk, the flags byte, exists.
    if (vp8x == i && chunk.length > 8) {
      // The flags byte is the first of VP8X's data, byte 20 of the file.
      std::string extended(bytes.begin() + chunk.offset, bytes.begin() + chunk.offset + chunk.length);
      auto flags = static_cast<std::uint8_t>(extended[8]);
      // No EXIF or XMP chunk is ever copied, so both bits are cleared. The ICC bit goes only when
      // the profile was dropped.
      flags &= static_cast<std::uint8_t>(~(kExifFlag | kXmpFlag));
      if (!iccKept) flags &= static_cast<std::uint8_t>(~kIccFlag);
      if (addOrientation) flags |= kExifFlag;
      extended[8] = static_cast<char>(flags);
      clean.insert(std::move(extended));
      continue;
    }
    clean.keep(chunk.offset, chunk.length);
  }
  // The orientation chunk is appended last, after every kept image chunk.
  if (addOrientation) clean.insert(std::move(orientationChunk));
  return walked;
}

}  // namespace brambix::image_metadata
