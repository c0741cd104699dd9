// The compound-file container that Outlook .msg files are stored in: a small FAT
// file system of storages (folders) and streams inside one file.
//
// Everything the reader follows comes from the file, so every chain stops at an
// end marker, a repeated sector or a sector outside the file; the directory tree
// is walked with an explicit stack, each entry once; and what streams return is
// bounded by the file's own size, so no input can make it loop or allocate
// without bound.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/lib/result.h"

namespace brambix::email_reader {

inline constexpr std::string_view kNotMsgMessage = "This is not an Outlook .msg file.";
inline constexpr std::string_view kDamagedMsgMessage = "The .msg file is damaged.";

inline constexpr std::uint32_t kNoEntry = 0xFFFFFFFF;

enum class EntryType : std::uint8_t { Empty = 0, Storage = 1, Stream = 2, Root = 5 };

struct DirectoryEntry {
  std::u16string name;
  EntryType type = EntryType::Empty;
  std::uint32_t left = kNoEntry;
  std::uint32_t right = kNoEntry;
  std::uint32_t child = kNoEntry;
  std::uint32_t start = 0;
  std::uint64_t size = 0;
};

class CompoundFile {
 public:
  // Fails with kNotMsgMessage (too short, no signature) or kDamagedMsgMessage
  // (bad sector shifts, no root entry). `bytes` must outlive the reader.
  static Result<CompoundFile> open(std::string_view bytes);

  const std::vector<DirectoryEntry>& entries() const { return entries_; }

  // The entries below a storage (or the root, entry 0), sorted by name.
  const std::vector<std::uint32_t>& children(std::uint32_t storage) const;

  // The child of `storage` with this name (ASCII letters compared without case).
  std::optional<std::uint32_t> find(std::uint32_t storage, std::string_view name) const;

  // A stream's bytes: through the mini stream below the cutoff, else through the
  // FAT; never more than its chain and the file hold. Once the streams read add
  // up to more than twice the file (sectors shared between streams), reads come
  // back empty and `exhausted()` says so.
  std::string read(std::uint32_t entry);
  bool exhausted() const { return exhausted_; }

 private:
  // At most `wanted` sectors of the chain from `start` in the FAT or the mini FAT.
  std::vector<std::uint32_t> chain(const std::vector<std::uint32_t>& table, std::uint32_t start,
                                   std::uint64_t wanted) const;
  std::string readSectors(const std::vector<std::uint32_t>& sectors, std::uint64_t size) const;
  bool spend(std::uint64_t size);

  std::string_view file_;
  std::uint32_t sectorShift_ = 9;
  std::uint32_t miniShift_ = 6;
  std::uint32_t sectorCount_ = 0;
  std::uint32_t cutoff_ = 4096;
  std::vector<std::uint32_t> fat_;
  std::vector<std::uint32_t> miniFat_;
  std::vector<DirectoryEntry> entries_;
  std::vector<std::vector<std::uint32_t>> children_;  // by entry; empty for streams
  std::optional<std::string> miniStream_;
  mutable std::vector<bool> seen_;
  std::uint64_t budget_ = 0;
  bool exhausted_ = false;
};

// ASCII letters compared without case; any other unit must match exactly.
bool sameName(std::u16string_view name, std::string_view ascii);

}  // namespace brambix::email_reader
