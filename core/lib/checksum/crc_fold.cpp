/*
 * Carry-less-multiplication folding for reflected 32-bit CRCs, compiled only for x86-64 outside
 * Emscripten. `foldConstants` derives the fold multipliers and Barrett constants from a
 * polynomial. `foldCrc32` checks processor support once and requires 64 bytes, then `fold`
 * consumes every whole 16-byte block and leaves the reduced 32-bit register in `crc`. The byte
 * count consumed is returned, or 0 where folding is unavailable, and the caller finishes the rest
 * with tables.
 */
#include "core/lib/checksum/crc_fold.h"

#if defined(__x86_64__) && !defined(__EMSCRIPTEN__)
#include <immintrin.h>
#define BRAMBIX_CRC_FOLD 1
#endif

namespace brambix::checksum {
namespace {

// x^power mod P, where P is x^32 plus `polynomial`.
std::uint64_t powerModulo(int power, std::uint32_t polynomial) {
  std::uint64_t value = 1;
  for (int i = 0; i < power; ++i) {
    value <<= 1;
    // Shifting multiplies by x. A carry into bit 32 is replaced by the polynomial, since x^32 ≡
    // polynomial mod P.
    if (value >> 32) value = (value & 0xFFFFFFFFu) ^ polynomial;
  }
  return value;
}

std::uint64_t reflect(std::uint64_t value, int bits) {
  std::uint64_t out = 0;
  for (int i = 0; i < bits; ++i) out |= ((value >> i) & 1u) << (bits - 1 - i);
  return out;
}

// The constant that multiplies a 64-bit half over `power` bits, in the reflected domain.
std::uint64_t foldConstant(int power, std::uint32_t polynomial) {
  // Reflected to match the reflected register, and shifted left one bit because a carry-less
  // product of reflected operands comes out one bit low.
  return reflect(powerModulo(power, polynomial), 32) << 1;
}

#ifdef BRAMBIX_CRC_FOLD
#define BRAMBIX_FOLD_TARGET __attribute__((target("pclmul,sse4.1")))

BRAMBIX_FOLD_TARGET __m128i load(const std::uint8_t* at) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

// One 128-bit fold: both halves of `value` times their constants, plus `next`.
BRAMBIX_FOLD_TARGET __m128i step(__m128i value, __m128i constants, __m128i next) {
  const __m128i low = _mm_clmulepi64_si128(value, constants, 0x00);
  const __m128i high = _mm_clmulepi64_si128(value, constants, 0x11);
  return _mm_xor_si128(_mm_xor_si128(low, high), next);
}

BRAMBIX_FOLD_TARGET std::size_t fold(const FoldConstants& k, std::uint32_t& crc, const std::uint8_t* data,
                                     std::size_t length) {
  // Rounds down to whole blocks: a length of 100 folds 96 bytes and leaves 4 for the caller.
  const std::size_t total = length & ~std::size_t{15};
  const std::uint8_t* end = data + total;
  // The reflected register absorbs the first four input bytes, which sit in the low 32 bits of the
  // first block.
  __m128i x1 = _mm_xor_si128(load(data), _mm_cvtsi32_si128(static_cast<int>(crc)));
  __m128i x2 = load(data + 16);
  __m128i x3 = load(data + 32);
  __m128i x4 = load(data + 48);
  data += 64;
  // `_mm_set_epi64x` takes the high lane first, so k1 lands in the low lane (selector 0x00) and k2
  // in the high lane (selector 0x11).
  const __m128i k1k2 = _mm_set_epi64x(static_cast<long long>(k.k2), static_cast<long long>(k.k1));
  // Four independent accumulators each advance 64 bytes per round, which is why k1 and k2 cover 4
  // × 128 ± 32 bits.
  for (; end - data >= 64; data += 64) {
    x1 = step(x1, k1k2, load(data));
    x2 = step(x2, k1k2, load(data + 16));
    x3 = step(x3, k1k2, load(data + 32));
    x4 = step(x4, k1k2, load(data + 48));
  }
  const __m128i k3k4 = _mm_set_epi64x(static_cast<long long>(k.k4), static_cast<long long>(k.k3));
  // Collapses the four accumulators into one using 128-bit-distance constants, then folds any
  // remaining blocks the same way.
  x1 = step(x1, k3k4, x2);
  x1 = step(x1, k3k4, x3);
  x1 = step(x1, k3k4, x4);
  for (; data < end; data += 16) x1 = step(x1, k3k4, load(data));

  // 128 bits to 64, then 64 to 32 by Barrett reduction.
  const __m128i low32 = _mm_setr_epi32(~0, 0, ~0, 0);
  // Selector 0x10 multiplies x1's low half by k4, which is then added to the high half shifted
  // down: 128 bits to 64.
  __m128i x2b = _mm_clmulepi64_si128(x1, k3k4, 0x10);
  x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), x2b);
  const __m128i k5 = _mm_set_epi64x(0, static_cast<long long>(k.k5));
  x2b = _mm_srli_si128(x1, 4);
  // Multiplies the low 32 bits by k5 and adds the upper bits, leaving a value small enough for
  // Barrett reduction.
  x1 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, low32), k5, 0x00), x2b);
  const __m128i barrett = _mm_set_epi64x(static_cast<long long>(k.mu), static_cast<long long>(k.polynomial));
  // Barrett reduction: the low 32 bits are multiplied by mu, the low 32 bits of that product by P,
  // and the XOR leaves the CRC in lane 1.
  x2b = _mm_clmulepi64_si128(_mm_and_si128(x1, low32), barrett, 0x10);
  x2b = _mm_clmulepi64_si128(_mm_and_si128(x2b, low32), barrett, 0x00);
  crc = static_cast<std::uint32_t>(_mm_extract_epi32(_mm_xor_si128(x1, x2b), 1));
  return total;
}
#endif

}  // namespace

FoldConstants foldConstants(std::uint32_t polynomial) {
  // The quotient of x^64 by P, for the reduction.
  std::uint64_t quotient = 0;
  // Long division of x^64 by the 33-bit P, one bit from the top at a time, recording quotient bits
  // from bit 32 up to bit 0.
  std::uint64_t remainder[2] = {0, 1};  // x^64 as two words: low, high
  const std::uint64_t full = (std::uint64_t{1} << 32) | polynomial;
  for (int bit = 64; bit >= 32; --bit) {
    const bool set = bit == 64 ? (remainder[1] & 1) : ((remainder[0] >> bit) & 1);
    if (!set) continue;
    quotient |= std::uint64_t{1} << (bit - 32);
    const int shift = bit - 32;
    // At shift 32, `full << 32` would lose P's x^32 term off the 64-bit word, so that term is
    // cleared from the high word instead.
    if (shift == 32) {
      remainder[1] ^= 1;
      remainder[0] ^= std::uint64_t{polynomial} << 32;
    } else {
      remainder[0] ^= full << shift;
    }
  }
  return {foldConstant(4 * 128 + 32, polynomial),
          foldConstant(4 * 128 - 32, polynomial),
          foldConstant(128 + 32, polynomial),
          foldConstant(128 - 32, polynomial),
          foldConstant(64, polynomial),
          reflect(full, 33),
          reflect(quotient, 33)};
}

std::size_t foldCrc32([[maybe_unused]] const FoldConstants& constants, [[maybe_unused]] std::uint32_t& crc,
                      [[maybe_unused]] const std::uint8_t* data, std::size_t length) {
#ifdef BRAMBIX_CRC_FOLD
  // A function-local static, so the processor is queried only once per process.
  static const bool available = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
  if (available && length >= 64) return fold(constants, crc, data, length);
#endif
  (void)length;
  return 0;
}

}  // namespace brambix::checksum
