/*
 * Reads the compound-file container. `open` checks the header, gathers the FAT from the header's
 * 109 slots and the DIFAT chain, and reads the directory and the mini FAT through FAT chains. It
 * then builds each storage's name-sorted child list by walking sibling trees. `read` follows a
 * stream's chain through the FAT, or, below the cutoff, through the mini FAT inside the mini
 * stream. The mini stream is read from the root entry's chain on first need and kept. Every chain
 * stops at a repeated or out-of-range sector, and all reads together draw on a budget of twice the
 * file's size.
 */
#include "core/tools/email-reader/cfb.h"

#include <algorithm>
#include <cstring>

#include "core/lib/metadata/byte_order.h"
#include "core/lib/metadata/byte_text.h"

namespace brambix::email_reader {
namespace {

constexpr unsigned char kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
// The header's FAT slots start at offset 76 and run to its end: 76 + 109 * 4 = 512.
constexpr std::size_t kHeaderBytes = 512;
constexpr std::size_t kEntryBytes = 128;
constexpr std::size_t kHeaderFatEntries = 109;

std::uint32_t u16At(std::string_view bytes, std::size_t at) { return metadata::le16(metadata::asBytes(bytes), at); }
std::uint32_t u32At(std::string_view bytes, std::size_t at) { return metadata::le32(metadata::asBytes(bytes), at); }

std::u16string upperAscii(std::u16string name) {
  for (char16_t& unit : name)
    if (unit >= u'a' && unit <= u'z') unit = static_cast<char16_t>(unit - 32);
  return name;
}

}  // namespace

bool sameName(std::u16string_view name, std::string_view ascii) {
  if (name.size() != ascii.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    char16_t a = name[i];
    // The cast through unsigned char makes bytes above 0x7F compare as 128 to 255 instead of being
    // sign-extended.
    char16_t b = static_cast<unsigned char>(ascii[i]);
    if (a >= u'a' && a <= u'z') a = static_cast<char16_t>(a - 32);
    if (b >= u'a' && b <= u'z') b = static_cast<char16_t>(b - 32);
    if (a != b) return false;
  }
  return true;
}

Result<CompoundFile> CompoundFile::open(std::string_view bytes) {
  if (bytes.size() < kHeaderBytes || std::memcmp(bytes.data(), kSignature, sizeof kSignature) != 0)
    return makeError(std::string(kNotMsgMessage));
  CompoundFile file;
  file.file_ = bytes;
  file.sectorShift_ = u16At(bytes, 30);
  file.miniShift_ = u16At(bytes, 32);
  // Shifts from 7 to 16 allow sectors of 128 to 65536 bytes, and a mini sector may not be larger
  // than a sector.
  if (file.sectorShift_ < 7 || file.sectorShift_ > 16 || file.miniShift_ > file.sectorShift_)
    return makeError(std::string(kDamagedMsgMessage));
  const std::size_t sectorSize = std::size_t{1} << file.sectorShift_;
  // Sectors after the header are counted, rounding up, so a partial last sector counts: 512 + 1025
  // bytes with 512-byte sectors gives 3.
  file.sectorCount_ = static_cast<std::uint32_t>((bytes.size() - kHeaderBytes + sectorSize - 1) / sectorSize);
  file.cutoff_ = u32At(bytes, 56);
  file.budget_ = 2 * static_cast<std::uint64_t>(bytes.size());

  // The FAT's own sectors: the header's 109, then the DIFAT chain's. A sector
  // listed twice is read once, so the table never outgrows the file.
  std::vector<std::uint32_t> fatSectors;
  std::vector<bool> isFatSector(file.sectorCount_, false);
  auto addFatSector = [&](std::uint32_t sector) {
    // Out-of-range or repeated FAT sector numbers are ignored, which also drops the header's
    // unused slots.
    if (sector >= file.sectorCount_ || isFatSector[sector]) return;
    isFatSector[sector] = true;
    fatSectors.push_back(sector);
  };
  for (std::size_t i = 0; i < kHeaderFatEntries; ++i) addFatSector(u32At(bytes, 76 + 4 * i));
  {
    // A DIFAT sector lists sectorSize / 4 - 1 FAT sectors (127 for 512 bytes), and its last four
    // bytes hold the next DIFAT sector.
    const std::size_t perSector = sectorSize / 4 - 1;
    std::vector<bool> seen(file.sectorCount_, false);
    std::uint32_t sector = u32At(bytes, 68);
    while (sector < file.sectorCount_ && !seen[sector]) {
      seen[sector] = true;
      // Sector n begins at (n + 1) << shift, past the header.
      const std::uint64_t at = (static_cast<std::uint64_t>(sector) + 1) << file.sectorShift_;
      if (at + sectorSize > bytes.size()) break;
      for (std::size_t i = 0; i < perSector; ++i) addFatSector(u32At(bytes, at + 4 * i));
      sector = u32At(bytes, at + 4 * perSector);
    }
  }
  file.fat_.reserve(fatSectors.size() * (sectorSize / 4));
  for (std::uint32_t sector : fatSectors) {
    const std::uint64_t at = (static_cast<std::uint64_t>(sector) + 1) << file.sectorShift_;
    // A FAT sector cut short by the end of the file gives only its whole entries.
    for (std::uint64_t entry = at; entry + 4 <= at + sectorSize && entry + 4 <= bytes.size(); entry += 4)
      file.fat_.push_back(u32At(bytes, entry));
  }

  // The directory chain starts at the sector at header offset 48; the sector count only caps the
  // chain's length.
  const auto directorySectors = file.chain(file.fat_, u32At(bytes, 48), file.sectorCount_);
  const std::string directory = file.readSectors(directorySectors, directorySectors.size() * sectorSize);
  file.entries_.reserve(directory.size() / kEntryBytes);
  for (std::size_t at = 0; at + kEntryBytes <= directory.size(); at += kEntryBytes) {
    DirectoryEntry entry;
    // The name's byte length, at offset 64, is capped at 64 bytes (32 units); trailing zero units
    // are then stripped.
    const std::size_t nameBytes = std::min<std::size_t>(u16At(directory, at + 64), 64);
    for (std::size_t i = 0; i + 1 < nameBytes; i += 2)
      entry.name.push_back(static_cast<char16_t>(u16At(directory, at + i)));
    while (!entry.name.empty() && entry.name.back() == 0) entry.name.pop_back();
    entry.type = static_cast<EntryType>(static_cast<unsigned char>(directory[at + 66]));
    entry.left = u32At(directory, at + 68);
    entry.right = u32At(directory, at + 72);
    entry.child = u32At(directory, at + 76);
    entry.start = u32At(directory, at + 116);
    entry.size = u32At(directory, at + 120);
    // Version 3 files (512-byte sectors) may leave junk in the size's high half.
    if (file.sectorShift_ != 9) entry.size |= static_cast<std::uint64_t>(u32At(directory, at + 124)) << 32;
    file.entries_.push_back(std::move(entry));
  }
  // Entry 0 must be the root, since the walk below and the mini stream both start from it.
  if (file.entries_.empty() || file.entries_[0].type != EntryType::Root)
    return makeError(std::string(kDamagedMsgMessage));

  const auto miniFatSectors = file.chain(file.fat_, u32At(bytes, 60), file.sectorCount_);
  const std::string miniFat = file.readSectors(miniFatSectors, miniFatSectors.size() * sectorSize);
  file.miniFat_.reserve(miniFat.size() / 4);
  for (std::size_t at = 0; at + 4 <= miniFat.size(); at += 4) file.miniFat_.push_back(u32At(miniFat, at));

  // Each storage's children are its child's sibling tree. Every entry is taken
  // once, by the first storage that reaches it, so a cycle or an entry claimed
  // twice cannot make the walk repeat itself.
  const auto count = static_cast<std::uint32_t>(file.entries_.size());
  file.children_.resize(count);
  std::vector<bool> taken(count, false);
  // The root is marked taken first, so no sibling link can list it as a child.
  taken[0] = true;
  std::vector<std::uint32_t> storages{0};
  std::vector<std::uint32_t> pending;
  while (!storages.empty()) {
    const std::uint32_t storage = storages.back();
    storages.pop_back();
    auto& children = file.children_[storage];
    pending.assign(1, file.entries_[storage].child);
    while (!pending.empty()) {
      const std::uint32_t at = pending.back();
      pending.pop_back();
      if (at >= count || taken[at]) continue;
      taken[at] = true;
      const DirectoryEntry& entry = file.entries_[at];
      // An entry that is neither storage nor stream is skipped together with its left and right
      // links, so siblings reached only through it are not listed.
      if (entry.type != EntryType::Storage && entry.type != EntryType::Stream) continue;
      children.push_back(at);
      pending.push_back(entry.left);
      pending.push_back(entry.right);
      if (entry.type == EntryType::Storage) storages.push_back(at);
    }
    // In name order, ASCII letters without case, as the file's own tree orders them.
    std::sort(children.begin(), children.end(), [&](std::uint32_t a, std::uint32_t b) {
      return upperAscii(file.entries_[a].name) < upperAscii(file.entries_[b].name);
    });
  }
  return file;
}

const std::vector<std::uint32_t>& CompoundFile::children(std::uint32_t storage) const {
  static const std::vector<std::uint32_t> kNone;
  // Any index past the table gives a shared empty list.
  return storage < children_.size() ? children_[storage] : kNone;
}

std::optional<std::uint32_t> CompoundFile::find(std::uint32_t storage, std::string_view name) const {
  for (std::uint32_t child : children(storage))
    if (sameName(entries_[child].name, name)) return child;
  return std::nullopt;
}

std::vector<std::uint32_t> CompoundFile::chain(const std::vector<std::uint32_t>& table, std::uint32_t start,
                                               std::uint64_t wanted) const {
  // Sectors of the mini stream are numbered within it; those of the file, within the file.
  const bool mini = &table == &miniFat_;
  const std::uint64_t limit =
      mini ? (miniStream_ ? (miniStream_->size() + (std::size_t{1} << miniShift_) - 1) >> miniShift_ : 0)
           : sectorCount_;
  // One mark per sector, set while following this chain and cleared after it, so
  // a chain costs its own length and not the file's.
  if (seen_.size() < limit) seen_.resize(limit, false);
  std::vector<std::uint32_t> sectors;
  for (std::uint32_t sector = start; sector < limit && !seen_[sector] && sectors.size() < wanted;) {
    seen_[sector] = true;
    sectors.push_back(sector);
    // A sector past the end of the table is kept as the chain's last.
    if (sector >= table.size()) break;
    sector = table[sector];
  }
  for (std::uint32_t sector : sectors) seen_[sector] = false;
  return sectors;
}

std::string CompoundFile::readSectors(const std::vector<std::uint32_t>& sectors, std::uint64_t size) const {
  const std::size_t sectorSize = std::size_t{1} << sectorShift_;
  std::string out;
  out.reserve(std::min<std::uint64_t>(size, static_cast<std::uint64_t>(sectors.size()) * sectorSize));
  for (std::uint32_t sector : sectors) {
    if (out.size() >= size) break;
    const std::uint64_t at = (static_cast<std::uint64_t>(sector) + 1) << sectorShift_;
    if (at >= file_.size()) break;
    // The last sector is cut to what is still wanted and to the file's end: 1000 bytes in 512-byte
    // sectors take 512, then 488.
    const std::uint64_t take = std::min<std::uint64_t>({sectorSize, size - out.size(), file_.size() - at});
    out.append(file_.substr(at, take));
  }
  return out;
}

bool CompoundFile::spend(std::uint64_t size) {
  // A refused spend leaves the budget as it was, but marks the reader as exhausted for good.
  if (size > budget_) {
    exhausted_ = true;
    return false;
  }
  budget_ -= size;
  return true;
}

std::string CompoundFile::read(std::uint32_t index) {
  if (index >= entries_.size() || entries_[index].type != EntryType::Stream) return {};
  const DirectoryEntry& entry = entries_[index];
  const std::size_t sectorSize = std::size_t{1} << sectorShift_;
  // The cutoff comes from header offset 56; a stream whose size is at or above it is stored in
  // full sectors.
  if (entry.size >= cutoff_) {
    const auto sectors = chain(fat_, entry.start, (entry.size + sectorSize - 1) >> sectorShift_);
    // The size is capped by the chain: a stream claiming 10000 bytes with a chain of 2 sectors of
    // 512 bytes reads 1024.
    const std::uint64_t size = std::min<std::uint64_t>(entry.size, sectors.size() << sectorShift_);
    if (!spend(size)) return {};
    return readSectors(sectors, size);
  }
  if (!miniStream_) {
    const auto sectors = chain(fat_, entries_[0].start, (entries_[0].size + sectorSize - 1) >> sectorShift_);
    const std::uint64_t size = std::min<std::uint64_t>(entries_[0].size, sectors.size() << sectorShift_);
    // If the budget refuses the mini stream, an empty one is kept, so every later mini read comes
    // back empty.
    miniStream_ = spend(size) ? readSectors(sectors, size) : std::string();
  }
  const std::size_t miniSize = std::size_t{1} << miniShift_;
  const auto sectors = chain(miniFat_, entry.start, (entry.size + miniSize - 1) >> miniShift_);
  const std::uint64_t size = std::min<std::uint64_t>(entry.size, sectors.size() * miniSize);
  if (!spend(size)) return {};
  std::string out;
  out.reserve(size);
  for (std::uint32_t sector : sectors) {
    if (out.size() >= size) break;
    // Mini sectors are numbered from the start of the mini stream, with no header before them.
    const std::uint64_t at = static_cast<std::uint64_t>(sector) << miniShift_;
    if (at >= miniStream_->size()) break;
    out.append(*miniStream_, at, std::min<std::uint64_t>({miniSize, size - out.size(), miniStream_->size() - at}));
  }
  return out;
}

}  // namespace brambix::email_reader
