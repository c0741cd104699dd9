/*
 * Serialises asset entries into one byte string and parses such a string back into records that
 * view into it. writeAssetBlob writes a header, then an index of fixed-size entries each followed
 * by its path, then all compressed bodies in index order. readAssetBlob walks that index and
 * checks each length and offset against the blob's size before making any view. Records borrow
 * from the blob, so the blob must outlive them.
 */
#include "host/app/asset_blob.h"

#include <cstring>

namespace brambix::host {
namespace {

constexpr char kMagic[8] = {'B', 'R', 'X', 'A', 'S', 'S', 'E', 'T'};
constexpr std::uint32_t kVersion = 1;
// 8 magic bytes plus a u32 version plus a u32 count gives 16 bytes.
constexpr size_t kHeaderSize = sizeof(kMagic) + 4 + 4;
// A u32 path length plus three u64 fields gives 28 bytes before each path.
constexpr size_t kEntryFixedSize = 4 + 8 + 8 + 8;

void putLE(std::string& out, std::uint64_t value, int bytes) {
  // Least significant byte first: 0x0102 written as 4 bytes gives 02 01 00 00.
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

std::uint64_t getLE(const unsigned char* at, int bytes) {
  std::uint64_t value = 0;
  // Reading runs from the highest byte down, so the first byte ends up least significant; this is
  // the inverse of putLE.
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | at[i];
  return value;
}

}  // namespace

std::string writeAssetBlob(const std::vector<BlobEntry>& entries) {
  size_t indexSize = kHeaderSize;
  // The whole index size is needed before any offset is written, because the bodies start right
  // after the index. One entry with a 10-byte path gets offset 16 + 28 + 10 = 56.
  for (const auto& entry : entries) indexSize += kEntryFixedSize + entry.path.size();

  std::string out(kMagic, sizeof(kMagic));
  putLE(out, kVersion, 4);
  putLE(out, entries.size(), 4);
  std::uint64_t offset = indexSize;
  for (const auto& entry : entries) {
    putLE(out, entry.path.size(), 4);
    putLE(out, offset, 8);
    putLE(out, entry.compressed.size(), 8);
    putLE(out, entry.originalSize, 8);
    out += entry.path;
    offset += entry.compressed.size();
  }
  for (const auto& entry : entries) out += entry.compressed;
  return out;
}

Result<std::vector<BlobRecord>> readAssetBlob(std::span<const unsigned char> blob) {
  const auto damaged = [] { return makeError("The embedded asset table is damaged."); };
  if (blob.size() < kHeaderSize || std::memcmp(blob.data(), kMagic, sizeof(kMagic)) != 0) {
    return damaged();
  }
  if (getLE(blob.data() + 8, 4) != kVersion) return damaged();
  const std::uint64_t count = getLE(blob.data() + 12, 4);

  std::vector<BlobRecord> records;
  size_t at = kHeaderSize;
  for (std::uint64_t i = 0; i < count; ++i) {
    // The check subtracts from the size instead of adding to at, so it cannot overflow; at never
    // exceeds blob.size() at this point.
    if (blob.size() - at < kEntryFixedSize) return damaged();
    const std::uint64_t pathLength = getLE(blob.data() + at, 4);
    const std::uint64_t offset = getLE(blob.data() + at + 4, 8);
    const std::uint64_t size = getLE(blob.data() + at + 12, 8);
    const std::uint64_t originalSize = getLE(blob.data() + at + 20, 8);
    at += kEntryFixedSize;
    if (blob.size() - at < pathLength) return damaged();
    // The offset is checked first so that blob.size() - offset cannot wrap.
    if (offset > blob.size() || size > blob.size() - offset) return damaged();
    const auto* base = reinterpret_cast<const char*>(blob.data());
    records.push_back(
        BlobRecord{std::string_view(base + at, pathLength), std::string_view(base + offset, size), originalSize});
    at += pathLength;
  }
  return records;
}

}  // namespace brambix::host
