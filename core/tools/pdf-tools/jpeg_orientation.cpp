/*
 * Walks the JPEG's marker segments until it reaches an APP1 "Exif" segment, then reads IFD0 of the
 * TIFF block inside it for tag 274. Scanning stops at start-of-scan or end-of-image. Every TIFF
 * read goes through TiffReader, which returns nullopt past the block's end, and each failed step
 * falls back to 1.
 */
#include "core/tools/pdf-tools/jpeg_orientation.h"

#include <cstddef>
#include <optional>

namespace brambix::pdf_tools {
namespace {

constexpr int kUpright = 1;
constexpr std::uint16_t kOrientationTag = 274;

class TiffReader {
 public:
  TiffReader(std::span<const std::uint8_t> bytes, bool littleEndian) : bytes_(bytes), little_(littleEndian) {}

  std::optional<std::uint32_t> read(std::size_t at, std::size_t size) const {
    // at is checked before it is subtracted, and the test is written as size > size - at so that
    // at + size cannot overflow.
    if (at > bytes_.size() || size > bytes_.size() - at) return std::nullopt;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
      // Bytes are gathered most significant first: for little-endian the index runs from the end,
      // so bytes 06 00 read as 6.
      const std::uint32_t byte = bytes_[at + (little_ ? size - 1 - i : i)];
      value = (value << 8) | byte;
    }
    return value;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  bool little_;
};

// The orientation in IFD0 of a TIFF block (the APP1 body after "Exif\0\0").
int orientationInTiff(std::span<const std::uint8_t> tiff) {
  if (tiff.size() < 8) return kUpright;
  // Anything other than "II" is read as big-endian, including "MM".
  const TiffReader reader(tiff, tiff[0] == 'I' && tiff[1] == 'I');
  const auto ifd = reader.read(4, 4);
  if (!ifd) return kUpright;
  const auto entries = reader.read(*ifd, 2);
  if (!entries) return kUpright;
  for (std::size_t i = 0; i < *entries; ++i) {
    // The 2-byte entry count comes before the entries, and each entry is 12 bytes (tag, type,
    // count, value).
    const std::size_t entry = std::size_t{*ifd} + 2 + i * 12;
    const auto tag = reader.read(entry, 2);
    if (!tag) return kUpright;
    if (*tag != kOrientationTag) continue;
    // The orientation is read as a 2-byte value at the start of the entry's 4-byte value field.
    const auto value = reader.read(entry + 8, 2);
    // Only the first tag 274 counts. Values outside 1 to 8 give 1.
    return value && *value >= 1 && *value <= 8 ? static_cast<int>(*value) : kUpright;
  }
  return kUpright;
}

}  // namespace

int jpegOrientation(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 3 || bytes[0] != 0xFF || bytes[1] != 0xD8 || bytes[2] != 0xFF) return kUpright;
  std::size_t at = 2;
  while (at + 4 <= bytes.size()) {
    if (bytes[at] != 0xFF) return kUpright;
    const std::uint8_t marker = bytes[at + 1];
    if (marker == 0xDA || marker == 0xD9) return kUpright;  // start of scan, end of image
    // The big-endian segment length counts its own two bytes but not the marker.
    const std::size_t length = (std::size_t{bytes[at + 2]} << 8) | bytes[at + 3];
    // A length below 2 would give the body a negative size.
    if (length < 2 || at + 2 + length > bytes.size()) return kUpright;
    const std::span<const std::uint8_t> body = bytes.subspan(at + 4, length - 2);
    // Only "Exif" is compared. The two bytes after it are skipped unchecked.
    if (marker == 0xE1 && body.size() >= 6 && body[0] == 'E' && body[1] == 'x' && body[2] == 'i' && body[3] == 'f') {
      return orientationInTiff(body.subspan(6));
    }
    at += 2 + length;
  }
  return kUpright;
}

}  // namespace brambix::pdf_tools
