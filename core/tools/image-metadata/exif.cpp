/*
 * Reads an EXIF block as a TIFF structure and turns its tags into findings. A Tiff wraps the block
 * and its byte order ('II' little-endian, 'MM' big-endian); ifd lists the entries of one
 * directory, and number and rational read values through that byte order, with every entry checked
 * against the block's end. parseExif walks the first IFD for the orientation and text tags,
 * follows the EXIF IFD pointer (34665) for the user comment and camera tags and the GPS pointer
 * (34853) for position and altitude, then adds a summary finding for tags that gave none.
 * orientationBlock builds a minimal block that holds only an orientation.
 */
#include "core/tools/image-metadata/exif.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "core/lib/js/rounding.h"
#include "core/lib/metadata/byte_order.h"
#include "core/lib/text/utf16.h"

namespace brambix::image_metadata {
namespace {

using metadata::Bytes;
using metadata::FindingKind;

// One IFD entry; value spans the entry's data, whether held inline in the entry's last 4 bytes or
// stored at an offset in the block.
struct Entry {
  std::uint16_t tag;
  std::uint16_t type;
  Bytes value;  // empty when it would pass the end
};

// Byte size of one value of a TIFF field type; times the count it decides whether the value fits
// inline. Unknown types count as 1 byte each, so their count is taken as a byte length.
std::uint64_t typeSize(std::uint16_t type) {
  switch (type) {
    case 3:
    case 8: return 2;
    case 4:
    case 9:
    case 11: return 4;
    case 5:
    case 10:
    case 12: return 8;
    default: return 1;
  }
}

class Tiff {
 public:
  // Byte order comes from the first byte only; parseExif checks both mark bytes and the 8-byte
  // minimum before it builds a Tiff, so block[0] exists.
  explicit Tiff(Bytes block) : block_(block), big_(block[0] == 'M') {}

  std::uint16_t u16(std::size_t at) const { return big_ ? metadata::be16(block_, at) : metadata::le16(block_, at); }
  std::uint32_t u32(std::size_t at) const { return big_ ? metadata::be32(block_, at) : metadata::le32(block_, at); }
  bool bigEndian() const { return big_; }

  // The entries of the IFD at `offset`; an entry that would pass the end stops the list.
  std::vector<Entry> ifd(std::uint64_t offset) const {
    std::vector<Entry> entries;
    // offset is 64-bit, so a 32-bit offset read from the file cannot wrap when 2 is added.
    if (offset + 2 > block_.size()) return entries;
    const std::uint16_t count = u16(offset);
    for (std::uint64_t i = 0; i < count; ++i) {
      // Entries are 12 bytes each after the 2-byte count: tag, type, 32-bit count, then value or
      // offset. Example: a directory at 8 puts its entries at 10, 22, 34 and so on.
      const std::uint64_t at = offset + 2 + i * 12;
      if (at + 12 > block_.size()) break;
      Entry entry{u16(at), u16(at + 2), {}};
      // Computed in 64 bits, so a count of 0xFFFFFFFF times 8 does not wrap. Example: type 5 with
      // count 3 is 24 bytes, too big to be inline.
      const std::uint64_t size = std::uint64_t{u32(at + 4)} * typeSize(entry.type);
      // Values of up to 4 bytes sit inline at at + 8; the 12-byte check above already guarantees
      // those bytes exist.
      if (size <= 4) {
        entry.value = block_.subspan(at + 8, size);
      } else {
        const std::uint64_t valueAt = u32(at + 8);
        // An offset past the end leaves value empty, but the entry is still listed, so its tag
        // still counts towards the directory's size.
        if (valueAt + size <= block_.size()) entry.value = block_.subspan(valueAt, size);
      }
      entries.push_back(entry);
    }
    return entries;
  }

  // The first number of an integer entry.
  std::optional<std::uint32_t> number(const Entry& entry) const {
    // Types 1 and 7 give the first byte; 3 and 4 read a SHORT or LONG where the value starts, in
    // the block's byte order. Other types, or a value too short, give nullopt.
    switch (entry.type) {
      case 1:
      case 7:
        if (!entry.value.empty()) return entry.value[0];
        break;
      case 3:
        if (entry.value.size() >= 2) return offsetOf(entry, [&](std::size_t at) { return u16(at); });
        break;
      case 4:
        if (entry.value.size() >= 4) return offsetOf(entry, [&](std::size_t at) { return u32(at); });
        break;
      default: break;
    }
    return std::nullopt;
  }

  // Reads the index-th RATIONAL, two 32-bit numbers, giving 0 when the value is too short or the
  // denominator is zero; type 10 reads both as signed. Example: 1800/100 gives 18.
  double rational(const Entry& entry, std::size_t index) const {
    if (entry.value.size() < (index + 1) * 8) return 0;
    // Value spans point into block_, so their offset in the block is the pointer difference;
    // reading through u32 then honours the byte order.
    const std::size_t at = static_cast<std::size_t>(entry.value.data() - block_.data()) + index * 8;
    const std::uint32_t numerator = u32(at), denominator = u32(at + 4);
    if (entry.type == 10) {
      const auto n = static_cast<std::int32_t>(numerator), d = static_cast<std::int32_t>(denominator);
      return d == 0 ? 0 : static_cast<double>(n) / d;
    }
    return denominator == 0 ? 0 : static_cast<double>(numerator) / denominator;
  }

 private:
  template <class Read>
  std::uint32_t offsetOf(const Entry& entry, Read read) const {
    return read(static_cast<std::size_t>(entry.value.data() - block_.data()));
  }

  Bytes block_;
  bool big_;
};

// Drops trailing zero bytes, decodes as UTF-8 or else Latin-1, then trims.
std::string textValue(Bytes value) {
  return metadata::trimmed(metadata::utf8OrLatin1(metadata::withoutTrailingZeros(value)));
}

// The first 8 bytes of a user comment name its character code; "UNICODE" reads the rest as UTF-16,
// any other code reads it as plain text.
std::string userComment(const Tiff& tiff, Bytes value) {
  if (value.size() >= 8 && metadata::asChars(value.first(7)) == "UNICODE") {
    const Bytes data = value.subspan(8);
    bool big = tiff.bigEndian();
    // The first code unit can override the TIFF byte order: 00 48 (a zero high byte then a
    // non-zero one) means big-endian, 48 00 means little-endian; anything else keeps the TIFF
    // order.
    if (data.size() >= 2 && data[0] == 0 && data[1] != 0)
      big = true;
    else if (data.size() >= 2 && data[0] != 0 && data[1] == 0)
      big = false;
    std::u16string units;
    // Pairs bytes into units; an odd last byte is dropped, and trailing zero units are removed
    // below.
    for (std::size_t at = 0; at + 1 < data.size(); at += 2)
      units += static_cast<char16_t>(big ? data[at] << 8 | data[at + 1] : data[at + 1] << 8 | data[at]);
    while (!units.empty() && units.back() == 0) units.pop_back();
    return metadata::trimmed(text::utf16ToUtf8(units));
  }
  // A value shorter than 8 bytes gives empty text, so no finding.
  return textValue(value.size() >= 8 ? value.subspan(8) : Bytes{});
}

// The first entry with the tag; later duplicates are ignored.
const Entry* find(const std::vector<Entry>& entries, std::uint16_t tag) {
  for (const Entry& entry : entries)
    if (entry.tag == tag) return &entry;
  return nullptr;
}

struct TextTag {
  std::uint16_t tag;
  std::string_view label;
  FindingKind kind;
};

// Text tags of the first IFD to report, with their label and kind.
constexpr TextTag kFirstIfdTags[] = {
    {270, "Image description", FindingKind::Text}, {271, "Camera make", FindingKind::Camera},
    {272, "Camera model", FindingKind::Camera},    {305, "Software", FindingKind::Other},
    {306, "Modified date", FindingKind::Camera},   {315, "Artist", FindingKind::Provenance},
    {33432, "Copyright", FindingKind::Provenance},
};

// Text tags of the EXIF IFD to report, with their label and kind.
constexpr TextTag kExifIfdTags[] = {
    {36867, "Date taken", FindingKind::Camera},           {42032, "Camera owner", FindingKind::Camera},
    {42033, "Camera serial number", FindingKind::Camera}, {42036, "Lens model", FindingKind::Camera},
    {42037, "Lens serial number", FindingKind::Camera},   {42016, "Unique image ID", FindingKind::Camera},
};

// Each entry matching a listed tag, in entry order, gives one finding when its text is not empty;
// a repeated tag gives repeated findings.
void addTextTags(const std::vector<Entry>& entries, std::span<const TextTag> tags,
                 metadata::FindingCollector& collector, const std::string& source) {
  for (const Entry& entry : entries) {
    for (const TextTag& tag : tags) {
      if (entry.tag != tag.tag) continue;
      const std::string value = textValue(entry.value);
      if (!value.empty()) collector.addText(std::string(tag.label), value, source, tag.kind);
    }
  }
}

// Degrees plus minutes/60 plus seconds/3600, negated when the reference text starts with the
// negative letter in either case (+32 turns 'S' into 's'). Example: 51, 30, 36 with "S" gives -(51
// + 0.5 + 0.01) = -51.51.
std::optional<double> coordinate(const Tiff& tiff, const std::vector<Entry>& gps, std::uint16_t valueTag,
                                 std::uint16_t referenceTag, char negative) {
  const Entry* value = find(gps, valueTag);
  if (!value || (value->type != 5 && value->type != 10)) return std::nullopt;
  double degrees = tiff.rational(*value, 0) + tiff.rational(*value, 1) / 60 + tiff.rational(*value, 2) / 3600;
  if (const Entry* reference = find(gps, referenceTag)) {
    const std::string text = textValue(reference->value);
    if (!text.empty() && (text[0] == negative || text[0] == negative + 32)) degrees = -degrees;
  }
  return degrees;
}

void addGps(const Tiff& tiff, const std::vector<Entry>& gps, metadata::FindingCollector& collector,
            const std::string& source) {
  const auto latitude = coordinate(tiff, gps, 2, 1, 'S');
  const auto longitude = coordinate(tiff, gps, 4, 3, 'W');
  // Both coordinates give one position with six decimals; otherwise any GPS tags are reported only
  // by their count.
  if (latitude && longitude) {
    collector.addText("GPS position", js::toFixed(*latitude, 6) + ", " + js::toFixed(*longitude, 6), source,
                      FindingKind::Location);
  } else if (!gps.empty()) {
    collector.addText("GPS data", std::to_string(gps.size()) + " GPS tags", source, FindingKind::Location);
  }
  // Altitude is tag 6; tag 5 set to 1 puts it below sea level. Example: 1234/10 with tag 5 of 1
  // gives "-123.4 m".
  if (const Entry* altitude = find(gps, 6); altitude && (altitude->type == 5 || altitude->type == 10)) {
    double metres = tiff.rational(*altitude, 0);
    const Entry* below = find(gps, 5);
    if (below && tiff.number(*below) == 1u) metres = -metres;
    collector.addText("GPS altitude", js::toFixed(metres, 1) + " m", source, FindingKind::Location);
  }
}

}  // namespace

void parseExif(Bytes block, metadata::FindingCollector& collector, const std::string& source, bool keepOrientation) {
  const std::string size = metadata::engineSizeText(block.size());
  // An unreadable block still becomes one finding, marked removed, with the block's size.
  const auto unreadable = [&] {
    collector.add({FindingKind::Other, "EXIF data", "Unreadable EXIF block, " + size, std::nullopt, source, true});
  };
  if (block.size() < 8) return unreadable();  // "EXIF block is too short."
  const bool marked = (block[0] == 'I' && block[1] == 'I') || (block[0] == 'M' && block[1] == 'M');
  if (!marked) return unreadable();  // "EXIF block has no byte order mark."

  // Recording the collector's size lets the end of the walk count only the findings from this
  // block.
  const Tiff tiff(block);
  const std::size_t before = collector.size();
  // The first IFD's offset is stored in bytes 4 to 7, after the byte order mark and the 42.
  const std::vector<Entry> first = tiff.ifd(tiff.u32(4));
  // Tag 274; collector.orientation is set whether or not the orientation is kept, and the finding
  // is marked removed unless keepOrientation.
  if (const Entry* orientation = find(first, 274)) {
    // Orientation is a SHORT; a larger number is not one, and could not be written back.
    if (const auto value = tiff.number(*orientation); value && *value <= 0xFFFF) {
      collector.orientation = static_cast<int>(*value);
      collector.add({FindingKind::Other, "Orientation",
                     std::to_string(*value) + (*value == 1 ? " (normal)" : " (rotated or mirrored)"), std::nullopt,
                     source, !keepOrientation});
    }
  }
  addTextTags(first, kFirstIfdTags, collector, source);
  // A pointer is followed only when it reads as an integer; an offset past the end gives an empty
  // directory and no findings.
  if (const Entry* pointer = find(first, 34665)) {
    if (const auto offset = tiff.number(*pointer)) {
      const std::vector<Entry> exif = tiff.ifd(*offset);
      if (const Entry* comment = find(exif, 37510)) {
        const std::string text = userComment(tiff, comment->value);
        if (!text.empty()) collector.addText("User comment", text, source, FindingKind::Text);
      }
      addTextTags(exif, kExifIfdTags, collector, source);
    }
  }
  if (const Entry* pointer = find(first, 34853)) {
    if (const auto offset = tiff.number(*pointer)) addGps(tiff, tiff.ifd(*offset), collector, source);
  }
  // added also counts findings from the EXIF and GPS IFDs. Example: a first IFD of 10 tags giving
  // 3 findings adds "Other EXIF tags"; 0 findings adds "EXIF data" with the tag count.
  const std::size_t added = collector.size() - before;
  if (added == 0) {
    collector.add(
        {FindingKind::Other, "EXIF data", std::to_string(first.size()) + " tags, " + size, std::nullopt, source, true});
  } else if (first.size() > added) {
    collector.add({FindingKind::Other, "Other EXIF tags", "EXIF block, " + size, std::nullopt, source, true});
  }
}

std::array<std::uint8_t, 26> orientationBlock(int orientation) {
  // Header "MM", 42, first IFD at 8; one entry of tag 0x0112 (274), type 3, count 1. The value
  // goes into bytes 18-19; bytes 20-21 pad the inline value and 22-25 are a zero next-IFD offset.
  std::array<std::uint8_t, 26> block{'M', 'M', 0, 42, 0, 0, 0, 8, 0, 1, 0x01, 0x12, 0, 3, 0, 0, 0, 1};
  metadata::putBe16(block.data() + 18, static_cast<std::uint32_t>(orientation));
  return block;
}

}  // namespace brambix::image_metadata
