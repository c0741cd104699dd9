// Many bytes at a time: the readers skip plain string content and runs of
// spaces, and the writers check strings for characters to escape, sixteen bytes
// at a time with vector instructions where the target has them (WebAssembly
// SIMD, SSE2) and eight at a time in a 64-bit word otherwise and for the rest.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__wasm_simd128__)
#include <wasm_simd128.h>
#define BRAMBIX_SCAN_VECTORS 1
#elif defined(__SSE2__)
#include <emmintrin.h>
#define BRAMBIX_SCAN_VECTORS 1
#endif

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
inline std::uint64_t zeroBytes(std::uint64_t word) { return ~(((word & kLowBits) + kLowBits) | word) & kHighBits; }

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

// One bit per byte of the sixteen at `at` (bit i for byte i) that is `quote`, a
// backslash, below U+0020, or (with `surrogateLead`) 0xED, the lead byte of the
// three-byte sequences that can hold a lone surrogate.
#if defined(__wasm_simd128__)
template <bool surrogateLead>
inline unsigned specialBytes16(const char* at, char quote) {
  const v128_t bytes = wasm_v128_load(at);
  v128_t special =
      wasm_v128_or(wasm_i8x16_eq(bytes, wasm_i8x16_splat(quote)), wasm_i8x16_eq(bytes, wasm_i8x16_splat('\\')));
  special = wasm_v128_or(special, wasm_u8x16_lt(bytes, wasm_i8x16_splat(0x20)));
  if constexpr (surrogateLead) special = wasm_v128_or(special, wasm_i8x16_eq(bytes, wasm_i8x16_splat(-0x13)));
  return static_cast<unsigned>(wasm_i8x16_bitmask(special));
}
#elif defined(__SSE2__)
template <bool surrogateLead>
inline unsigned specialBytes16(const char* at, char quote) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  __m128i special =
      _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(quote)), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\')));
  // Unsigned "below 0x20": the byte is unchanged by max(byte, 0x1F) only when it is at most 0x1F.
  const __m128i limit = _mm_set1_epi8(0x1F);
  special = _mm_or_si128(special, _mm_cmpeq_epi8(_mm_max_epu8(bytes, limit), limit));
  if constexpr (surrogateLead) special = _mm_or_si128(special, _mm_cmpeq_epi8(bytes, _mm_set1_epi8(-0x13)));
  return static_cast<unsigned>(_mm_movemask_epi8(special));
}
#endif

template <bool surrogateLead>
inline const char* findSpecial(const char* at, const char* end, char quote) {
#ifdef BRAMBIX_SCAN_VECTORS
  while (end - at >= 16) {
    if (const unsigned special = specialBytes16<surrogateLead>(at, quote)) return at + std::countr_zero(special);
    at += 16;
  }
#endif
  while (end - at >= 8) {
    const std::uint64_t word = load(at);
    std::uint64_t special = bytesEqual(word, quote) | bytesEqual(word, '\\') | controlBytes(word);
    if constexpr (surrogateLead) special |= bytesEqual(word, '\xED');
    if (special) return at + firstFlagged(special);
    at += 8;
  }
  while (at < end) {
    const auto c = static_cast<unsigned char>(*at);
    if (c == static_cast<unsigned char>(quote) || c == '\\' || c < 0x20 || (surrogateLead && c == 0xED)) return at;
    ++at;
  }
  return end;
}

// From `at`, the first byte in [at, end) that is `quote`, a backslash or below
// U+0020; `end` when there is none.
inline const char* findStringSpecial(const char* at, const char* end, char quote) {
  return findSpecial<false>(at, end, quote);
}

// Whether the UTF-8 text holds anything JSON quoting changes: '"', a backslash, a
// control character, or a 0xED lead byte (which may start a lone surrogate; the
// quoting routine looks closer).
inline bool needsJsonEscape(const char* at, const char* end) { return findSpecial<true>(at, end, '"') != end; }

// One bit per byte of the sixty-four at `at` (bit i for byte i) that is a line feed.
inline std::uint64_t lineFeeds64(const char* at) {
#if defined(__wasm_simd128__)
  const v128_t feed = wasm_i8x16_splat('\n');
  std::uint64_t mask = 0;
  for (int i = 0; i < 4; ++i)
    mask |= static_cast<std::uint64_t>(wasm_i8x16_bitmask(wasm_i8x16_eq(wasm_v128_load(at + 16 * i), feed)))
            << (16 * i);
  return mask;
#elif defined(__SSE2__)
  const __m128i feed = _mm_set1_epi8('\n');
  std::uint64_t mask = 0;
  for (int i = 0; i < 4; ++i) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16 * i));
    mask |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, feed))))
            << (16 * i);
  }
  return mask;
#else
  std::uint64_t mask = 0;
  for (int i = 0; i < 64; ++i) mask |= static_cast<std::uint64_t>(at[i] == '\n') << i;
  return mask;
#endif
}

// From `at`, past a run of ASCII bytes: thirty-two at a time with vector
// instructions, eight at a time in a word otherwise and for the rest.
inline const char* skipAscii(const char* at, const char* end) {
#if defined(__wasm_simd128__)
  while (end - at >= 32) {
    const v128_t both = wasm_v128_or(wasm_v128_load(at), wasm_v128_load(at + 16));
    if (wasm_i8x16_bitmask(both) != 0) break;
    at += 32;
  }
#elif defined(__SSE2__)
  while (end - at >= 32) {
    const __m128i both = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)),
                                      _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16)));
    if (_mm_movemask_epi8(both) != 0) break;
    at += 32;
  }
#endif
  while (end - at >= 8) {
    const std::uint64_t high = load(at) & kHighBits;
    if (high) return at + firstFlagged(high);
    at += 8;
  }
  while (at < end && static_cast<unsigned char>(*at) < 0x80) ++at;
  return at;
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

// JSON's whitespace (space, line feed, carriage return, tab): runs of spaces in
// blocks, the rest a byte at a time.
inline const char* skipJsonWhitespace(const char* at, const char* end) {
  while (at < end) {
    if (*at == ' ') {
      at = skipSpaces(at, end);
    } else if (*at == '\n' || *at == '\r' || *at == '\t') {
      ++at;
    } else {
      break;
    }
  }
  return at;
}

}  // namespace brambix::json::scan
