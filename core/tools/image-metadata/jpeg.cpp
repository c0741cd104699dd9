// JPEG: the marker segments before the first scan hold the metadata; the scans
// are followed to the end-of-image marker so that what a file carries after its
// picture (an appended picture, a motion-photo video, a vendor trailer) is seen
// and left out of the clean copy.
#include <cstring>
#include <map>

#include "core/lib/metadata/byte_order.h"
#include "core/lib/metadata/c2pa.h"
#include "core/lib/metadata/xmp.h"
#include "core/tools/image-metadata/exif.h"
#include "core/tools/image-metadata/icc_iptc.h"
#include "core/tools/image-metadata/image_formats.h"

namespace brambix::image_metadata {
namespace {

using metadata::FindingKind;

// Each identifier keeps its closing zero byte, and the explicit length is what counts it, since a
// view built from the literal alone would end at that zero; the segment's payload begins at
// `size()` bytes in.
constexpr std::string_view kXmpId("http://ns.adobe.com/xap/1.0/\0", 29);
constexpr std::string_view kExtendedXmpId("http://ns.adobe.com/xmp/extension/\0", 35);
constexpr std::string_view kIccId("ICC_PROFILE\0", 12);

// `Image` stands for every marker outside APP0–APP15 and the comment marker, such as tables and
// frame headers, all of which the clean copy keeps.
enum class Segment { Jfif, Exif, Xmp, ExtendedXmp, Icc, C2pa, Photoshop, Adobe, Comment, OtherApp, Image };

bool startsWith(Bytes data, std::string_view prefix) {
  return data.size() >= prefix.size() && metadata::asChars(data.first(prefix.size())) == prefix;
}

// APP1 is tested for EXIF, then XMP, then extended XMP, and an APP1 matching none becomes
// `OtherApp`. APP11 and APP13 are judged by marker alone, APP14 only with the "Adobe" prefix.
Segment classify(std::uint8_t marker, Bytes data) {
  using namespace std::string_view_literals;
  if (marker == 0xE0 && (startsWith(data, "JFIF\0"sv) || startsWith(data, "JFXX\0"sv))) return Segment::Jfif;
  if (marker == 0xE1 && startsWith(data, "Exif\0\0"sv)) return Segment::Exif;
  if (marker == 0xE1 && startsWith(data, kXmpId)) return Segment::Xmp;
  if (marker == 0xE1 && startsWith(data, kExtendedXmpId)) return Segment::ExtendedXmp;
  if (marker == 0xE2 && startsWith(data, kIccId)) return Segment::Icc;
  if (marker == 0xEB) return Segment::C2pa;
  if (marker == 0xED) return Segment::Photoshop;
  if (marker == 0xEE && startsWith(data, "Adobe")) return Segment::Adobe;
  if (marker == 0xFE) return Segment::Comment;
  if (marker >= 0xE0 && marker <= 0xEF) return Segment::OtherApp;
  return Segment::Image;
}

// Where the primary image ends: just after its end-of-image marker, found by
// following the entropy-coded data (stuffed FF 00, restart markers) and the
// segments between scans from `at`; nothing when the file ends first.
std::optional<std::size_t> endOfImage(Bytes bytes, std::size_t at) {
  const std::size_t size = bytes.size();
  while (at < size) {
    // Jumps to the next 0xFF byte, because entropy-coded data is opaque apart from its marker
    // bytes.
    const void* found = std::memchr(bytes.data() + at, 0xFF, size - at);
    if (!found) return std::nullopt;
    at = static_cast<std::size_t>(static_cast<const std::uint8_t*>(found) - bytes.data());
    if (at + 1 >= size) return std::nullopt;
    const std::uint8_t marker = bytes[at + 1];
    // A fill byte: moving on by one lets the following 0xFF be read as the marker prefix.
    if (marker == 0xFF) {
      ++at;
    } else if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      at += 2;
    } else if (marker == 0xD9) {
      return at + 2;
    } else {
      if (at + 4 > size) return std::nullopt;
      const std::size_t length = metadata::be16(bytes, at + 2);
      // A length under 2 cannot cover its own length bytes, so the structure is treated as
      // unreadable.
      if (length < 2) return std::nullopt;
      at += 2 + length;
    }
  }
  return std::nullopt;
}

// Marker 0xE5 gives "APP5".
std::string appName(std::uint8_t marker) { return "APP" + std::to_string(marker - 0xE0); }

// The name is the printable ASCII up to the first zero within the first 16 bytes, and "Unnamed"
// when that is empty, as for data that starts with a zero.
std::string identifier(Bytes data) {
  const Bytes head = data.first(std::min<std::size_t>(16, data.size()));
  std::size_t end = 0;
  while (end < head.size() && head[end] != 0) ++end;
  std::string name = metadata::printableAscii(head.first(end));
  return name.empty() ? "Unnamed" : name;
}

}  // namespace

// Starts after the two start-of-image bytes.
Result<Walked> walkJpeg(Bytes bytes, const Options& options) {
  Walked walked;
  auto& collector = walked.collector;
  std::string extendedXmp, c2pa;
  bool anyExtendedXmp = false, anyC2pa = false;
  // The map orders chunks by sequence number, so they join in that order whatever their order in
  // the file; chunks with the same number append to one entry.
  std::map<std::uint8_t, std::string> iccChunks;  // by sequence number
  std::size_t iccSize = 0;
  bool anyIcc = false;

  // The segments copied unchanged into the clean copy, in file order.
  struct Kept {
    std::size_t offset, length;
    Segment segment;
  };
  std::vector<Kept> kept;
  // Decides where an orientation segment goes: after the JFIF segment when it leads, so that it
  // stays directly after start-of-image, and otherwise right after start-of-image.
  bool firstIsJfif = false, firstSegment = true;

  std::size_t at = 2;
  std::optional<std::size_t> tailStart;
  while (at < bytes.size()) {
    if (bytes[at] != 0xFF) return makeError("The JPEG structure is damaged.");
    while (at < bytes.size() && bytes[at] == 0xFF) ++at;
    if (at >= bytes.size()) return makeError("The JPEG file is cut off.");
    const std::uint8_t marker = bytes[at];
    const std::size_t start = at - 1;
    // A start of scan or end of image ends the walk; everything from `start` on is handled as the
    // tail.
    if (marker == 0xDA || marker == 0xD9) {
      tailStart = start;
      break;
    }
    if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
      kept.push_back({start, 2, Segment::Image});
      at = start + 2;
      continue;
    }
    if (at + 3 > bytes.size()) return makeError("The JPEG file is cut off.");
    const std::size_t length = metadata::be16(bytes, at + 1);
    // `length` counts its own two bytes, so the segment ends at `at + 1 + length`: for FF E1 00
    // 10, the data is 14 bytes at `at + 3` and the next marker is at `at + 17`.
    if (length < 2 || at + 1 + length > bytes.size()) return makeError("The JPEG file is cut off.");
    const Bytes data = bytes.subspan(at + 3, length - 2);
    const Segment segment = classify(marker, data);
    if (firstSegment) firstIsJfif = segment == Segment::Jfif;
    firstSegment = false;
    at = at + 1 + length;

    switch (segment) {
      case Segment::Jfif:
        collector.add(
            {FindingKind::Other, "JFIF header", "Basic format header. Always kept.", std::nullopt, "APP0", false});
        [[fallthrough]];
      case Segment::Adobe:
      // Only JFIF, Adobe and image segments are always kept; every other case drops its segment by
      // not adding it to `kept`.
      case Segment::Image: kept.push_back({start, at - start, segment}); break;
      // Skips the six bytes "Exif\0\0", leaving the TIFF block.
      case Segment::Exif: parseExif(data.subspan(6), collector, "EXIF", options.keepOrientation); break;
      case Segment::Xmp:
        metadata::parseXmpPacket(metadata::utf8OrLatin1(data.subspan(kXmpId.size())), collector, "XMP");
        break;
      case Segment::ExtendedXmp:
        anyExtendedXmp = true;
        // Skips the identifier and the 40-byte header of each chunk (32-character GUID, full
        // length, offset). Pieces join in file order, and the offset field is not read.
        if (data.size() > kExtendedXmpId.size() + 40)
          extendedXmp += metadata::asChars(data.subspan(kExtendedXmpId.size() + 40));
        break;
      case Segment::Icc:
        anyIcc = true;
        // After "ICC_PROFILE\0" come a one-byte sequence number and a one-byte chunk count, and
        // the profile bytes follow these two.
        if (data.size() > kIccId.size() + 2)
          iccChunks[data[kIccId.size()]] += metadata::asChars(data.subspan(kIccId.size() + 2));
        // The whole payload sizes are summed and reported only when no chunk had profile bytes.
        iccSize += data.size();
        if (options.keepColorProfile) kept.push_back({start, at - start, segment});
        break;
      case Segment::C2pa:
        anyC2pa = true;
        // The APP11 payloads are joined whole, in file order, and parsed once after the walk.
        c2pa += metadata::asChars(data);
        break;
      case Segment::Photoshop: {
        using namespace std::string_view_literals;
        // "Photoshop 3.0\0" is 14 bytes, which is why `subspan(14)` follows.
        if (startsWith(data, "Photoshop 3.0\0"sv)) {
          parsePhotoshopResources(data.subspan(14), collector, "IPTC");
        } else {
          collector.add(
              {FindingKind::Other, "APP13 data", metadata::engineSizeText(data.size()), std::nullopt, "APP13", true});
        }
        break;
      }
      case Segment::Comment:
        collector.addText("Comment", metadata::utf8OrLatin1(metadata::withoutTrailingZeros(data)), "JPEG comment");
        break;
      case Segment::OtherApp:
        collector.add({FindingKind::Other, appName(marker) + " block",
                       identifier(data) + ", " + metadata::engineSizeText(data.size()), std::nullopt, appName(marker),
                       true});
        break;
    }
  }

  // Extended XMP is parsed once, only after every piece has been joined.
  if (anyExtendedXmp)
    metadata::parseXmpPacket(metadata::utf8OrLatin1(metadata::asBytes(extendedXmp)), collector, "Extended XMP");
  if (anyIcc) {
    std::string profile;
    for (const auto& [sequence, chunk] : iccChunks) profile += chunk;
    addIccFinding(iccDescription(metadata::asBytes(profile)), profile.empty() ? iccSize : profile.size(), collector,
                  "APP2", options.keepColorProfile);
  }
  if (anyC2pa) metadata::parseC2paStore(metadata::asBytes(c2pa), collector, "APP11");

  // The tail: the scans up to the end-of-image marker. What follows that marker is
  // another file's bytes, not this picture's, and the clean copy leaves it out.
  std::size_t tailEnd = bytes.size();
  if (tailStart) {
    // When the walk stopped at end-of-image, the picture ends two bytes on; otherwise the scans
    // are followed from just after the start-of-scan marker.
    const auto end =
        bytes[*tailStart + 1] == 0xD9 ? std::optional<std::size_t>(*tailStart + 2) : endOfImage(bytes, *tailStart + 2);
    // Bytes after the end marker are reported and cut off. When no end marker is found, `tailEnd`
    // stays at the file size and everything is kept.
    if (end && *end < bytes.size()) {
      tailEnd = *end;
      collector.add({FindingKind::Other, "Data after the image",
                     metadata::engineSizeText(bytes.size() - *end) +
                         " after the end of the picture, such as another picture, a video or a maker trailer",
                     std::nullopt, "JPEG trailer", true});
    }
  }

  // Orientation 1 is the upright default, so no segment is made for it.
  const int orientation = collector.orientation.value_or(1);
  std::string orientationSegment;
  if (options.keepOrientation && orientation != 1) {
    const auto block = orientationBlock(orientation);
    // The head is FF E1, then the length 0x22 = 34, then "Exif\0\0". That 34 counts the two length
    // bytes, the six identifier bytes and 26 bytes of block.
    orientationSegment = std::string(
        "\xFF\xE1\x00\x22"
        "Exif\0\0",
        10);
    orientationSegment.append(reinterpret_cast<const char*>(block.data()), block.size());
  }
  auto& clean = walked.clean;
  clean.keep(0, 2);
  if (!orientationSegment.empty() && !firstIsJfif) clean.insert(orientationSegment);
  for (std::size_t i = 0; i < kept.size(); ++i) {
    clean.keep(kept[i].offset, kept[i].length);
    if (i == 0 && firstIsJfif && !orientationSegment.empty()) clean.insert(orientationSegment);
  }
  // Keeps the scans from start-of-scan (or the lone end marker) up to the end of the image,
  // leaving out any trailer.
  if (tailStart) clean.keep(*tailStart, tailEnd - *tailStart);
  return walked;
}

}  // namespace brambix::image_metadata
