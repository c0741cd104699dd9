// Small images built in the tests: the blocks of each format around image data
// that is only a few bytes, since the engine never decodes the picture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/lib/checksum/crc.h"
#include "core/lib/metadata/byte_text.h"

namespace brambix::image_metadata::testing {

inline std::string be16(unsigned value) { return {static_cast<char>(value >> 8), static_cast<char>(value & 0xFF)}; }
inline std::string be32(std::uint32_t value) { return be16(value >> 16) + be16(value & 0xFFFF); }
inline std::string le32(std::uint32_t value) {
  std::string out;
  for (int i = 0; i < 4; ++i) out += static_cast<char>(value >> (8 * i));
  return out;
}
inline std::string operator""_b(const char* text, std::size_t size) { return {text, size}; }

// A big-endian TIFF block with one IFD of (tag, type, count, value bytes); values
// over 4 bytes are placed after the IFD. `subIfds` follow as further IFDs, each
// pointed at by the tag given with it in the first IFD.
struct IfdEntry {
  std::uint16_t tag;
  std::uint16_t type;
  std::uint32_t count;
  std::string value;
};

inline std::string tiffBlock(const std::vector<IfdEntry>& first,
                             const std::vector<std::pair<std::uint16_t, std::vector<IfdEntry>>>& subIfds = {}) {
  // Layout: header, IFD0 (with pointer entries), data, sub-IFDs with their data.
  const auto ifdSize = [](std::size_t entries) { return 2 + entries * 12 + 4; };
  std::vector<IfdEntry> firstAll = first;
  for (const auto& [tag, entries] : subIfds) firstAll.push_back({tag, 4, 1, ""});
  std::string out = "MM"_b + be16(42) + be32(8);
  std::vector<std::string> ifds;
  std::uint32_t cursor = 8;
  std::vector<std::uint32_t> starts;
  std::vector<const std::vector<IfdEntry>*> lists{&firstAll};
  for (const auto& sub : subIfds) lists.push_back(&sub.second);
  for (const auto* list : lists) {
    std::size_t data = 0;
    for (const auto& e : *list) data += e.value.size() > 4 ? e.value.size() : 0;
    starts.push_back(cursor);
    cursor += static_cast<std::uint32_t>(ifdSize(list->size()) + data);
  }
  for (std::size_t l = 0; l < lists.size(); ++l) {
    std::vector<IfdEntry> list = *lists[l];
    if (l == 0)
      for (std::size_t s = 0; s < subIfds.size(); ++s) list[first.size() + s].value = be32(starts[s + 1]);
    std::string ifd = be16(static_cast<unsigned>(list.size())), data;
    std::uint32_t dataAt = starts[l] + static_cast<std::uint32_t>(ifdSize(list.size()));
    for (const auto& e : list) {
      ifd += be16(e.tag) + be16(e.type) + be32(e.count);
      if (e.value.size() > 4) {
        ifd += be32(dataAt + static_cast<std::uint32_t>(data.size()));
        data += e.value;
      } else {
        ifd += e.value + std::string(4 - e.value.size(), '\0');
      }
    }
    out += ifd + be32(0) + data;
  }
  return out;
}

inline IfdEntry ascii(std::uint16_t tag, const std::string& text) {
  return {tag, 2, static_cast<std::uint32_t>(text.size() + 1), text + '\0'};
}
inline IfdEntry shortValue(std::uint16_t tag, unsigned value) { return {tag, 3, 1, be16(value)}; }
inline IfdEntry rationals(std::uint16_t tag, const std::vector<std::pair<std::uint32_t, std::uint32_t>>& values) {
  std::string bytes;
  for (const auto& [n, d] : values) bytes += be32(n) + be32(d);
  return {tag, 5, static_cast<std::uint32_t>(values.size()), bytes};
}

inline std::string jpegSegment(unsigned marker, const std::string& data) {
  return "\xFF"_b + static_cast<char>(marker) + be16(static_cast<unsigned>(data.size() + 2)) + data;
}
inline std::string jfif() { return jpegSegment(0xE0, "JFIF\0\x01\x02\0\0\x01\0\x01\0\0"_b); }
// A quantisation table, a start of scan with stuffed and restart bytes, and the end marker.
inline std::string jpegScan() {
  return jpegSegment(0xDB, std::string(65, '\x01')) + jpegSegment(0xDA, "\x01\x01\0\0\x3F\0"_b) +
         "\x12\xFF\x00\x34\xFF\xD0\x56"_b + "\xFF\xD9"_b;
}
inline std::string jpeg(const std::string& segments) { return "\xFF\xD8"_b + segments + jpegScan(); }

inline std::string pngChunk(const std::string& type, const std::string& data) {
  checksum::Crc crc(*checksum::findCrcPreset(checksum::kDefaultCrcPreset));
  const std::string body = type + data;
  crc.update(metadata::asBytes(body));
  return be32(static_cast<std::uint32_t>(data.size())) + body + be32(crc.value());
}
inline std::string png(const std::string& chunksBeforeData) {
  return "\x89PNG\r\n\x1A\n"_b + pngChunk("IHDR", std::string(13, '\x01')) + chunksBeforeData +
         pngChunk("IDAT", "\x78\x9C\x03\0\0\0\0\x01"_b) + pngChunk("IEND", "");
}

inline std::string riffChunk(const std::string& fourcc, const std::string& data) {
  return fourcc + le32(static_cast<std::uint32_t>(data.size())) + data + (data.size() % 2 ? "\0"_b : "");
}
inline std::string webp(const std::string& chunks) {
  return "RIFF"_b + le32(static_cast<std::uint32_t>(chunks.size() + 4)) + "WEBP" + chunks;
}

}  // namespace brambix::image_metadata::testing
