// Eight bytes at a time: the readers skip plain string content and runs of
// spaces word by word instead of byte by byte.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace brambix::json::scan {

inline constexpr std::uint64_t kOnes = 0x0101010101010101ull;
inline constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
inline constexpr std::uint64_t kLowBits = 0x7F7F7F7F7F7F7F7Full;

inline std::uint64_t load(const char* at) {
  std::uint64_t word;
  std::memcpy(&word, at, 8);
  return word;
}

// The high bit of every byte that is zero (exact: no borrow runs between bytes).
inline std::uint64_t zeroBytes(std::uint64_t word) {
  return ~(((word & kLowBits) + kLowBits) | word) & kHighBits;
}

inline std::uint64_t bytesEqual(std::uint64_t word, char c) {
  return zeroBytes(word ^ (kOnes * static_cast<std::uint8_t>(c)));
}

// The high bit of every byte below U+0020.
inline std::uint64_t controlBytes(std::uint64_t word) {
  return ~(((word & kLowBits) + kOnes * (0x80 - 0x20)) | word) & kHighBits;
}

// The offset of the first byte flagged in a non-zero mask.
inline std::size_t firstFlagged(std::uint64_t mask) {
  if constexpr (std::endian::native == std::endian::little) {
    return static_cast<std::size_t>(std::countr_zero(mask)) / 8;
  } else {
    return static_cast<std::size_t>(std::countl_zero(mask)) / 8;
  }
}

// From `at`, the first byte in [at, end) that is `quote`, a backslash or below
// U+0020; `end` when there is none.
inline const char* findStringSpecial(const char* at, const char* end, char quote) {
  while (end - at >= 8) {
    const std::uint64_t word = load(at);
    const std::uint64_t special = bytesEqual(word, quote) | bytesEqual(word, '\\') | controlBytes(word);
    if (special) return at + firstFlagged(special);
    at += 8;
  }
  while (at < end) {
    const auto c = static_cast<unsigned char>(*at);
    if (c == static_cast<unsigned char>(quote) || c == '\\' || c < 0x20) return at;
    ++at;
  }
  return end;
}

// From `at`, past a run of spaces (indentation), eight at a time.
inline const char* skipSpaces(const char* at, const char* end) {
  while (end - at >= 8) {
    const std::uint64_t notSpace = ~bytesEqual(load(at), ' ') & kHighBits;
    if (notSpace) return at + firstFlagged(notSpace);
    at += 8;
  }
  while (at < end && *at == ' ') ++at;
  return at;
}

}  // namespace brambix::json::scan
