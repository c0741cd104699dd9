/*
 * Reads ICC profile descriptions and Photoshop resources with IPTC text into findings.
 * iccDescription finds the "desc" entry in the profile's tag table and decodes either the ASCII
 * "desc" form or the first "mluc" record; addIccFinding reports the profile, marked removed unless
 * it is kept. parsePhotoshopResources walks the "8BIM" resources, hands resource 1028 to
 * parseIptc, and ends with one summary finding. Lengths are checked against the span's end, and a
 * bad length stops a walk rather than failing it.
 */
#include "core/tools/image-metadata/icc_iptc.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "core/lib/metadata/byte_order.h"
#include "core/lib/text/utf16.h"

namespace brambix::image_metadata {

using metadata::Bytes;
using metadata::FindingKind;

// Needs the 128-byte header plus the tag count at 128; entries of 12 bytes follow from 132. The
// first "desc" entry decides: if it is malformed or of another type, the search ends with nullopt.
std::optional<std::string> iccDescription(Bytes profile) {
  if (profile.size() < 132) return std::nullopt;
  const std::uint64_t count = metadata::be32(profile, 128);
  for (std::uint64_t i = 0; i < count; ++i) {
    // Example: the third entry (i = 2) starts at 132 + 24 = 156.
    const std::uint64_t entry = 132 + i * 12;
    if (entry + 12 > profile.size()) break;
    if (metadata::asChars(profile.subspan(entry, 4)) != "desc") continue;
    const std::uint64_t offset = metadata::be32(profile, entry + 4), size = metadata::be32(profile, entry + 8);
    // offset and size are 64-bit, so their sum cannot wrap; 12 bytes is the least either tag form
    // needs.
    if (offset + size > profile.size() || size < 12) return std::nullopt;
    const Bytes tag = profile.subspan(offset, size);
    const std::string_view type = metadata::asChars(tag.first(4));
    if (type == "desc") {
      // The ASCII count at 8 includes the terminating zero and the text starts at 12, so length -
      // 1 drops it. Example: length 5 reads 4 bytes from 12.
      const std::uint64_t length = metadata::be32(tag, 8);
      if (length == 0 || 12 + length - 1 > tag.size()) return std::nullopt;
      std::string text = metadata::trimmed(metadata::printableAscii(tag.subspan(12, length - 1)));
      if (text.empty()) return std::nullopt;
      return text;
    }
    if (type == "mluc" && tag.size() >= 28) {
      // Only the first record is read: its byte length at 20 and its offset at 24, counted from
      // the tag's start, as big-endian UTF-16.
      const std::uint64_t records = metadata::be32(tag, 8);
      if (records == 0) return std::nullopt;
      const std::uint64_t length = metadata::be32(tag, 20), at = metadata::be32(tag, 24);
      if (at + length > tag.size()) return std::nullopt;
      std::u16string units;
      // Builds units from byte pairs; an odd last byte is dropped.
      for (std::uint64_t b = at; b + 1 < at + length; b += 2) units += static_cast<char16_t>(tag[b] << 8 | tag[b + 1]);
      std::string text = metadata::trimmed(text::utf16ToUtf8(units));
      if (text.empty()) return std::nullopt;
      return text;
    }
    return std::nullopt;
  }
  return std::nullopt;
}

void addIccFinding(std::optional<std::string> description, std::uint64_t size, metadata::FindingCollector& collector,
                   const std::string& source, bool keepColorProfile) {
  collector.add({FindingKind::ColorProfile, "ICC color profile",
                 metadata::detailText(description.value_or("Embedded profile") + ", " + metadata::engineSizeText(size)),
                 std::nullopt, source, !keepColorProfile});
}

namespace {

struct Dataset {
  std::uint8_t number;
  std::string_view label;
  FindingKind kind;
};

constexpr std::array<Dataset, 11> kDatasets{{
    {5, "Title", FindingKind::Text},
    {25, "Keywords", FindingKind::Text},
    {120, "Caption", FindingKind::Text},
    {80, "By-line", FindingKind::Provenance},
    {110, "Credit", FindingKind::Provenance},
    {115, "Source", FindingKind::Provenance},
    {116, "Copyright", FindingKind::Provenance},
    {90, "City", FindingKind::Location},
    {92, "Sublocation", FindingKind::Location},
    {95, "State or province", FindingKind::Location},
    {101, "Country", FindingKind::Location},
}};

}  // namespace

// Each dataset is 0x1C, record, number, a 16-bit big-endian length and the value. Only record 2
// datasets in the table are reported; repeats are joined with "; ", e.g. Keywords "sea" then "sky"
// give "sea; sky". Returns the number of distinct datasets reported.
std::size_t parseIptc(Bytes bytes, metadata::FindingCollector& collector, const std::string& source) {
  // Values per dataset, in the order each dataset first appears.
  std::vector<std::pair<const Dataset*, std::string>> values;
  std::size_t at = 0;
  while (at + 5 <= bytes.size() && bytes[at] == 0x1C) {
    const std::uint8_t record = bytes[at + 1], number = bytes[at + 2];
    const std::uint16_t length = metadata::be16(bytes, at + 3);
    // A set high bit marks the extended length form, which this walk does not read; it stops
    // there.
    if (length & 0x8000) break;
    if (at + 5 + length > bytes.size()) break;
    const std::string value = metadata::trimmed(metadata::utf8OrLatin1(bytes.subspan(at + 5, length)));
    // Advances before filtering, so skipped datasets are passed over rather than ending the walk.
    at += 5 + length;
    if (record != 2 || value.empty()) continue;
    for (const Dataset& dataset : kDatasets) {
      if (dataset.number != number) continue;
      auto known = std::find_if(values.begin(), values.end(), [&](const auto& v) { return v.first == &dataset; });
      if (known == values.end())
        values.emplace_back(&dataset, value);
      else
        known->second += "; " + value;
    }
  }
  for (const auto& [dataset, value] : values)
    collector.addText(std::string(dataset->label), value, source, dataset->kind);
  return values.size();
}

// Each resource is "8BIM", a 16-bit id, a length-prefixed name padded to even, a 32-bit size and
// data padded to even. A truncated resource ends the walk; the ones before it still count.
void parsePhotoshopResources(Bytes bytes, metadata::FindingCollector& collector, const std::string& source) {
  std::size_t count = 0, iptcFindings = 0, at = 0;
  while (at + 12 <= bytes.size() && metadata::asChars(bytes.subspan(at, 4)) == "8BIM") {
    const std::uint16_t id = metadata::be16(bytes, at + 4);
    std::uint64_t next = at + 6;
    const std::uint64_t nameLength = bytes[next];
    // Example: an empty name takes (0 + 2) & ~1 = 2 bytes; a 3-character name takes (3 + 2) & ~1 =
    // 4.
    next += (nameLength + 2) & ~std::uint64_t{1};  // length byte and name, padded to even
    if (next + 4 > bytes.size()) break;
    const std::uint64_t size = metadata::be32(bytes, next);
    next += 4;
    if (next + size > bytes.size()) break;
    ++count;
    if (id == 1028) iptcFindings += parseIptc(bytes.subspan(next, size), collector, source);
    // Example: 5 bytes of data move the walk on by 6.
    at = next + ((size + 1) & ~std::uint64_t{1});
  }
  // Added even when no resource was read, and always marked removed.
  collector.add({FindingKind::Other, "Photoshop data",
                 std::to_string(count) + " resource blocks" + (iptcFindings > 0 ? ", includes IPTC" : "") + ", " +
                     metadata::engineSizeText(bytes.size()),
                 std::nullopt, source, true});
}

}  // namespace brambix::image_metadata
