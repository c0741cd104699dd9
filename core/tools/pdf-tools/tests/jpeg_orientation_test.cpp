/*
 * Builds JPEGs byte by byte. tiff makes an IFD0 with a make entry before the orientation entry,
 * segment adds a marker and big-endian length, exifBody adds the Exif header, and jpeg puts
 * start-of-image in front and a short scan plus end-of-image after. Orientations 1 to 8 must read
 * back in both byte orders, and each malformed or missing case must read 1.
 */
#include "core/tools/pdf-tools/jpeg_orientation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace brambix::pdf_tools {
namespace {

using Bytes = std::vector<std::uint8_t>;

void put16(Bytes& out, unsigned value, bool little) {
  if (little) {
    out.insert(out.end(), {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)});
  } else {
    out.insert(out.end(), {static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)});
  }
}

void put32(Bytes& out, unsigned value, bool little) {
  // For little-endian the low half is written first.
  put16(out, little ? value & 0xFFFF : value >> 16, little);
  put16(out, little ? value >> 16 : value & 0xFFFF, little);
}

// A TIFF block whose IFD0 holds a tag 271 (make) entry, then tag 274 with `orientation`.
Bytes tiff(bool little, unsigned orientation, unsigned tag = 274) {
  // The 8-byte header gives the order mark, 42, and an IFD0 offset of 8, so IFD0 follows the
  // header directly.
  Bytes out = little ? Bytes{'I', 'I'} : Bytes{'M', 'M'};
  put16(out, 42, little);
  put32(out, 8, little);
  put16(out, 2, little);
  for (unsigned entryTag : {271u, tag}) {
    put16(out, entryTag, little);
    put16(out, 3, little);  // SHORT
    put32(out, 1, little);
    // The value sits in the first two bytes of the value field, followed by two zero bytes.
    put16(out, entryTag == 271 ? 0 : orientation, little);
    put16(out, 0, little);
  }
  // A next-IFD offset of 0 ends the chain.
  put32(out, 0, little);
  return out;
}

Bytes segment(std::uint8_t marker, const Bytes& body) {
  Bytes out{0xFF, marker};
  // The length counts its own two bytes and is always big-endian, as in JPEG.
  put16(out, static_cast<unsigned>(body.size() + 2), false);
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

Bytes exifBody(const Bytes& tiffBlock) {
  Bytes body{'E', 'x', 'i', 'f', 0, 0};
  body.insert(body.end(), tiffBlock.begin(), tiffBlock.end());
  return body;
}

Bytes jpeg(std::initializer_list<Bytes> segments) {
  Bytes out{0xFF, 0xD8};
  for (const auto& s : segments) out.insert(out.end(), s.begin(), s.end());
  // A start-of-scan segment with an empty body, two bytes of scan data, then end-of-image.
  out.insert(out.end(), {0xFF, 0xDA, 0x00, 0x02, 0x12, 0x34, 0xFF, 0xD9});
  return out;
}

TEST(PdfToolsJpegOrientation, ReadsTag274InBothByteOrdersAfterOtherSegments) {
  // The JFIF APP0 segment comes first, so the reader must step over a segment before finding Exif.
  const Bytes jfif = segment(0xE0, {'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0});
  for (unsigned value = 1; value <= 8; ++value) {
    EXPECT_EQ(jpegOrientation(jpeg({segment(0xE1, exifBody(tiff(true, value)))})), static_cast<int>(value));
    EXPECT_EQ(jpegOrientation(jpeg({jfif, segment(0xE1, exifBody(tiff(false, value)))})), static_cast<int>(value));
  }
}

TEST(PdfToolsJpegOrientation, ReadsOneForEveryMalformedOrMissingCase) {
  const Bytes good = jpeg({segment(0xE1, exifBody(tiff(true, 6)))});
  ASSERT_EQ(jpegOrientation(good), 6);

  // The APP1 segment declares 46 bytes from offset 2, so it runs past a 30-byte cut.
  Bytes truncated(good.begin(), good.begin() + 30);
  Bytes badMarker = good;
  // The byte after start-of-image must be 0xFF.
  badMarker[2] = 0x00;
  Bytes notJpeg = good;
  // The file begins FF D9 instead of FF D8.
  notJpeg[1] = 0xD9;
  Bytes overlong = good;
  // Byte 4 is the high length byte, so the length grows to 0x7F2E.
  overlong[4] = 0x7F;  // the APP1 length runs past the end
  Bytes farIfd = jpeg({segment(0xE1, exifBody(tiff(true, 6)))});
  // Byte 16 is the low byte of the little-endian IFD0 offset: 4 marker bytes, 2 length bytes, 6
  // Exif bytes, then 4 TIFF header bytes. Setting it to 0xF0 makes the offset 240, past the
  // 38-byte block.
  farIfd[4 + 2 + 6 + 4] = 0xF0;  // IFD0 offset points outside the block

  // The cases are: empty input, start-of-image alone, no APP1, orientations 0 and 9, tag 275
  // instead of 274, APP1 without "Exif", and a TIFF block shorter than 8 bytes.
  const Bytes cases[] = {
      {},
      {0xFF, 0xD8},
      notJpeg,
      truncated,
      badMarker,
      overlong,
      farIfd,
      jpeg({}),
      jpeg({segment(0xE1, exifBody(tiff(true, 0)))}),
      jpeg({segment(0xE1, exifBody(tiff(false, 9)))}),
      jpeg({segment(0xE1, exifBody(tiff(true, 6, 275)))}),
      jpeg({segment(0xE1, {'h', 't', 't', 'p', ':', '/', '/'})}),
      jpeg({segment(0xE1, {'E', 'x', 'i', 'f', 0, 0, 'I', 'I'})}),
      jpeg({segment(0xE2, exifBody(tiff(true, 6)))}),  // Exif outside APP1 is not read
  };
  for (const auto& bytes : cases) EXPECT_EQ(jpegOrientation(bytes), 1) << bytes.size();

  // A segment after start-of-scan is image data, not a header.
  Bytes afterScan{0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x02};
  const Bytes late = segment(0xE1, exifBody(tiff(true, 6)));
  afterScan.insert(afterScan.end(), late.begin(), late.end());
  // The reader stops at start-of-scan and never reaches the APP1 segment after it.
  EXPECT_EQ(jpegOrientation(afterScan), 1);
}

}  // namespace
}  // namespace brambix::pdf_tools
