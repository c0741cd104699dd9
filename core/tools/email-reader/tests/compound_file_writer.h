// A small compound-file writer for the .msg reader's tests and fuzz seeds: storages
// and streams in 512-byte sectors, streams under 4096 bytes in the mini stream, and
// the layout kept so that a test can damage exactly the field it means to.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace brambix::email_reader::testing {

// Little-endian, low byte first. Only the low 16 bits of value are written, which lets putU32 pass
// each half.
inline void putU16(std::string& bytes, std::size_t at, std::uint32_t value) {
  bytes[at] = static_cast<char>(value & 0xFF);
  bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

// The low half goes at `at` and the high half at at+2, so 0x11223344 becomes the bytes 44 33 22
// 11.
inline void putU32(std::string& bytes, std::size_t at, std::uint32_t value) {
  putU16(bytes, at, value & 0xFFFF);
  putU16(bytes, at + 2, value >> 16);
}

// Chain markers for the FAT and mini FAT: kEnd closes a chain and kFree marks an unused slot. The
// directory also uses kFree for an absent sibling or child.
inline constexpr std::uint32_t kEnd = 0xFFFFFFFE;
inline constexpr std::uint32_t kFree = 0xFFFFFFFF;

// Holds the built bytes together with where build placed the FAT and the directory, so a test can
// patch fields afterwards.
struct BuiltFile {
  std::string bytes;
  std::uint32_t firstFatSector = 0;
  std::uint32_t firstDirectorySector = 0;
  std::vector<std::uint32_t> starts;  // each entry's first (mini) sector

  // The first 512 bytes are the header, so sector n starts at (n + 1) * 512 and sector 0 starts at
  // 512.
  static std::size_t sectorOffset(std::uint32_t sector) { return (static_cast<std::size_t>(sector) + 1) * 512; }
  // The FAT's entry for `sector` (the FAT sectors are contiguous).
  void setFat(std::uint32_t sector, std::uint32_t next) {
    // Each FAT sector holds 128 four-byte entries. Sector 130's entry therefore lies in FAT sector
    // firstFatSector + 1, at byte 8.
    putU32(bytes, sectorOffset(firstFatSector + sector / 128) + 4 * (sector % 128), next);
  }
  // A 32-bit field of directory entry `entry` (the directory is contiguous).
  void setEntry(std::uint32_t entry, std::size_t field, std::uint32_t value) {
    // Each sector holds four 128-byte entries. Entry 5 therefore lies in directory sector
    // firstDirectorySector + 1, starting 128 bytes in.
    putU32(bytes, sectorOffset(firstDirectorySector + entry / 4) + 128 * (entry % 4) + field, value);
  }
  void setEntryType(std::uint32_t entry, std::uint8_t type) {
    // Byte 66 is where build writes an entry's type: 1 for storage, 2 for stream, 5 for the root.
    bytes[sectorOffset(firstDirectorySector + entry / 4) + 128 * (entry % 4) + 66] = static_cast<char>(type);
  }
};

// Collects entries in order and lays them out only in build, which is const, so one writer can be
// built repeatedly. The indices returned by storage and stream are the entries' directory numbers.
class CompoundFileWriter {
 public:
  static constexpr std::uint32_t kRoot = 0;

  // List the FAT's sectors in a DIFAT sector instead of the header.
  bool fatInDifat = false;

  // Returns the new entry's index for use as a later parent. parent must be kRoot or an index
  // already returned.
  std::uint32_t storage(std::uint32_t parent, std::string name) { return add(parent, std::move(name), 1, {}); }
  std::uint32_t stream(std::uint32_t parent, std::string name, std::string data) {
    return add(parent, std::move(name), 2, std::move(data));
  }

  BuiltFile build() const {
    // The mini stream: small streams in 64-byte mini sectors, chained in the mini FAT.
    std::string mini;
    std::vector<std::uint32_t> miniFat;
    std::vector<std::uint32_t> starts(entries_.size(), kEnd);
    // Streams of 1 to 4095 bytes go into the mini stream in entry order. Empty streams keep kEnd
    // as their start, and larger ones get whole sectors later.
    for (std::size_t e = 1; e < entries_.size(); ++e) {
      const Entry& entry = entries_[e];
      if (entry.type != 2 || entry.data.size() >= 4096 || entry.data.empty()) continue;
      const auto first = static_cast<std::uint32_t>(miniFat.size());
      // Each stream is padded to whole 64-byte mini sectors. A first stream of 100 bytes takes 2
      // mini sectors, chained as 1 then kEnd, and mini is padded to 128 bytes.
      const std::size_t count = (entry.data.size() + 63) / 64;
      for (std::size_t i = 0; i < count; ++i)
        miniFat.push_back(i + 1 < count ? first + static_cast<std::uint32_t>(i) + 1 : kEnd);
      starts[e] = first;
      mini += entry.data;
      mini.resize(miniFat.size() * 64, '\0');
    }
    auto sectorsFor = [](std::size_t bytes) { return static_cast<std::uint32_t>((bytes + 511) / 512); };
    const std::uint32_t directorySectors = sectorsFor(entries_.size() * 128);
    const std::uint32_t miniFatSectors = sectorsFor(miniFat.size() * 4);
    const std::uint32_t miniSectors = sectorsFor(mini.size());
    std::uint32_t bigSectors = 0;
    for (const Entry& entry : entries_)
      if (entry.type == 2 && entry.data.size() >= 4096) bigSectors += sectorsFor(entry.data.size());
    const std::uint32_t difatSectors = fatInDifat ? 1 : 0;
    // Counts every sector except the FAT's own. sectorsFor rounds up, so 513 bytes take 2 sectors.
    const std::uint32_t rest = difatSectors + directorySectors + miniFatSectors + miniSectors + bigSectors;
    // The FAT must also map its own sectors, at 128 entries per sector. With rest = 200, one
    // sector gives 128 < 201 and two give 256 ≥ 202.
    std::uint32_t fatSectors = 1;
    while (fatSectors * 128 < fatSectors + rest) ++fatSectors;

    BuiltFile built;
    const std::uint32_t total = fatSectors + rest;
    // One header sector plus every data sector, all zero-filled.
    built.bytes.assign(512 + static_cast<std::size_t>(total) * 512, '\0');
    std::vector<std::uint32_t> fat(static_cast<std::size_t>(fatSectors) * 128, kFree);
    std::uint32_t next = 0;
    // Hands out the next count sectors in order. A nonzero marker fills each of their FAT entries.
    // With marker 0 they are chained instead, ending in kEnd. A count of 0 takes no sector and
    // returns kEnd.
    auto place = [&](std::uint32_t count, std::uint32_t marker) {
      const std::uint32_t first = next;
      for (std::uint32_t i = 0; i < count; ++i)
        fat[first + i] = marker ? marker : (i + 1 < count ? first + i + 1 : kEnd);
      next += count;
      return count ? first : kEnd;
    };
    // The order is fixed: FAT, optional DIFAT, directory, mini FAT, mini stream, then large
    // streams. This lets a test know where each table lies. FAT and DIFAT sectors carry their
    // markers instead of a chain.
    built.firstFatSector = place(fatSectors, 0xFFFFFFFD);
    const std::uint32_t difat = fatInDifat ? place(1, 0xFFFFFFFC) : kEnd;
    built.firstDirectorySector = place(directorySectors, 0);
    const std::uint32_t miniFatStart = place(miniFatSectors, 0);
    const std::uint32_t miniStart = place(miniSectors, 0);
    // The root entry's start is the mini stream's first sector, and its size field holds the mini
    // stream's length.
    starts[0] = miniStart;
    auto write = [&](std::uint32_t first, const std::string& data) {
      // Writes data across consecutive sectors, relying on place having handed out a contiguous
      // run.
      built.bytes.replace(BuiltFile::sectorOffset(first), data.size(), data);
    };
    for (std::size_t e = 1; e < entries_.size(); ++e) {
      const Entry& entry = entries_[e];
      if (entry.type != 2 || entry.data.size() < 4096) continue;
      starts[e] = place(sectorsFor(entry.data.size()), 0);
      write(starts[e], entry.data);
    }
    if (miniSectors) write(miniStart, mini);
    std::string table;
    for (std::uint32_t value : miniFat) table.append(4, '\0'), putU32(table, table.size() - 4, value);
    if (miniFatSectors) write(miniFatStart, table);
    table.clear();
    for (std::uint32_t value : fat) table.append(4, '\0'), putU32(table, table.size() - 4, value);
    // Written last, once every place call has filled in fat.
    write(built.firstFatSector, table);

    // Header.
    std::string& out = built.bytes;
    out.replace(0, 8, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
    putU16(out, 24, 0x3E);
    putU16(out, 26, 3);
    putU16(out, 28, 0xFFFE);
    putU16(out, 30, 9);
    putU16(out, 32, 6);
    putU32(out, 44, fatSectors);
    putU32(out, 48, built.firstDirectorySector);
    putU32(out, 56, 4096);
    putU32(out, 60, miniFatSectors ? miniFatStart : kEnd);
    putU32(out, 64, miniFatSectors);
    putU32(out, 68, difat);
    putU32(out, 72, difatSectors);
    // All 109 header slots start free. The FAT's sectors are then listed either in the header or
    // in the single DIFAT sector, whose last slot gets kEnd.
    for (std::uint32_t i = 0; i < 109; ++i) putU32(out, 76 + 4 * i, kFree);
    if (fatInDifat) {
      const std::size_t at = BuiltFile::sectorOffset(difat);
      for (std::uint32_t i = 0; i < 128; ++i)
        putU32(out, at + 4 * i, i < fatSectors ? built.firstFatSector + i : kFree);
      putU32(out, at + 4 * 127, kEnd);
    } else {
      for (std::uint32_t i = 0; i < fatSectors && i < 109; ++i) putU32(out, 76 + 4 * i, built.firstFatSector + i);
    }

    // Directory: each storage's children chained through their right siblings.
    std::vector<std::uint32_t> lastChild(entries_.size(), kFree);
    // Children are linked in insertion order. The first child becomes the parent's child, and each
    // later one becomes the right sibling of the one before. For example, root with entries 1 and
    // 2 gets child 1, and entry 1 gets right 2. Left siblings stay kFree.
    std::vector<std::uint32_t> child(entries_.size(), kFree);
    std::vector<std::uint32_t> right(entries_.size(), kFree);
    for (std::uint32_t e = 1; e < entries_.size(); ++e) {
      const std::uint32_t parent = entries_[e].parent;
      if (lastChild[parent] == kFree)
        child[parent] = e;
      else
        right[lastChild[parent]] = e;
      lastChild[parent] = e;
    }
    for (std::uint32_t e = 0; e < entries_.size(); ++e) {
      const Entry& entry = entries_[e];
      const std::size_t at = BuiltFile::sectorOffset(built.firstDirectorySector + e / 4) + 128 * (e % 4);
      // Names are cut to 31 characters, each byte widened to one UTF-16 unit.
      for (std::size_t i = 0; i < entry.name.size() && i < 31; ++i)
        putU16(out, at + 2 * i, static_cast<unsigned char>(entry.name[i]));
      // The name length is in bytes and includes the terminator, so Root Entry, 10 characters,
      // gives 22.
      putU16(out, at + 64, static_cast<std::uint32_t>(2 * (std::min<std::size_t>(entry.name.size(), 31) + 1)));
      out[at + 66] = static_cast<char>(entry.type);
      out[at + 67] = 1;
      putU32(out, at + 68, kFree);
      putU32(out, at + 72, right[e]);
      putU32(out, at + 76, child[e]);
      // Storages get start 0, while streams and the root get their first sector or mini sector.
      putU32(out, at + 116, entry.type == 1 ? 0 : starts[e]);
      putU32(out, at + 120,
             e == 0 ? static_cast<std::uint32_t>(mini.size()) : static_cast<std::uint32_t>(entry.data.size()));
    }
    // Unused slots of the last directory sector.
    for (std::uint32_t e = static_cast<std::uint32_t>(entries_.size()); e < directorySectors * 4; ++e) {
      // Slots past the last entry get kFree links instead of the buffer's zeros, which would read
      // as entry 0.
      const std::size_t at = BuiltFile::sectorOffset(built.firstDirectorySector + e / 4) + 128 * (e % 4);
      putU32(out, at + 68, kFree);
      putU32(out, at + 72, kFree);
      putU32(out, at + 76, kFree);
    }
    built.starts = std::move(starts);
    return built;
  }

 private:
  struct Entry {
    std::uint32_t parent;
    std::string name;
    std::uint8_t type;
    std::string data;
  };

  // Appends with no check of parent or duplicate names; the returned index is the entry's
  // position.
  std::uint32_t add(std::uint32_t parent, std::string name, std::uint8_t type, std::string data) {
    entries_.push_back({parent, std::move(name), type, std::move(data)});
    return static_cast<std::uint32_t>(entries_.size() - 1);
  }

  // Entry 0 is the root, which is its own parent and has type 5. build's linking loop starts at 1,
  // so the root is never made anyone's child.
  std::vector<Entry> entries_{{0, "Root Entry", 5, {}}};
};

// ---- Outlook message properties on top of the writer ----

// ASCII (or Latin-1) text as UTF-16LE bytes.
inline std::string utf16le(std::string_view text) {
  // Each byte becomes one unit with a zero high byte, so each char stands for the code point of
  // its byte value.
  std::string out;
  for (char c : text) {
    out.push_back(c);
    out.push_back('\0');
  }
  return out;
}

inline std::string tagName(std::uint32_t id, const char* type) {
  // Four uppercase hex digits of id's low 16 bits, then the type. For example, tagName(0x1000,
  // "001F") gives __substg1.0_1000001F.
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out = "__substg1.0_";
  for (int shift = 12; shift >= 0; shift -= 4) out.push_back(kDigits[(id >> shift) & 0xF]);
  return out + type;
}

// A "__properties_version1.0" stream: `header` zero bytes, then a 16-byte record per property.
inline std::string fixedProperties(std::size_t header,
                                   const std::vector<std::pair<std::uint32_t, std::uint64_t>>& values) {
  std::string out(header, '\0');
  for (const auto& [tag, value] : values) {
    // In each record, bytes 0-3 hold the tag, 4-7 stay zero, and 8-15 hold the value, low half
    // first.
    std::string record(16, '\0');
    putU32(record, 0, tag);
    putU32(record, 8, static_cast<std::uint32_t>(value));
    putU32(record, 12, static_cast<std::uint32_t>(value >> 32));
    out += record;
  }
  return out;
}

// Helpers that add a property stream to a storage.
struct MsgStorage {
  CompoundFileWriter& writer;
  std::uint32_t id;
  // Unicode string (001F), written with a terminating NUL the way Outlook does.
  MsgStorage& unicode(std::uint32_t tag, std::string_view text) {
    // Two zero bytes end the UTF-16 text. Each helper returns *this so calls can be chained.
    writer.stream(id, tagName(tag, "001F"), utf16le(text) + std::string(2, '\0'));
    return *this;
  }
  MsgStorage& eightBit(std::uint32_t tag, std::string_view bytes) {
    // One NUL ends the 8-bit text, while binary data gets no terminator.
    writer.stream(id, tagName(tag, "001E"), std::string(bytes) + '\0');
    return *this;
  }
  MsgStorage& binary(std::uint32_t tag, std::string bytes) {
    writer.stream(id, tagName(tag, "0102"), std::move(bytes));
    return *this;
  }
  MsgStorage& fixed(std::size_t header, const std::vector<std::pair<std::uint32_t, std::uint64_t>>& values) {
    writer.stream(id, "__properties_version1.0", fixedProperties(header, values));
    return *this;
  }
};

}  // namespace brambix::email_reader::testing
