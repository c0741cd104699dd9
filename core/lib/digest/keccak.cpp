#include "core/lib/digest/keccak.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/lib/digest/keccak_permutation.h"

namespace brambix::digest {
namespace {

// One sponge: `Rate` bytes absorbed per permutation, `DigestSize` bytes out,
// `Padding` the first byte of the pad (the last block's final bit is always set).
template <unsigned Rate, unsigned DigestSize, std::uint8_t Padding>
struct Sponge {
  std::uint64_t lanes[25];
  unsigned filled;  // bytes waiting in `block`
  std::uint8_t block[Rate];

  // XORs one rate-sized block into the first lanes and runs the permutation.
  void absorb(const std::uint8_t* data) {
    for (unsigned lane = 0; lane < Rate / 8; ++lane) {
      std::uint64_t word;
      std::memcpy(&word, data + lane * 8, 8);
      if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
      lanes[lane] ^= word;
    }
    keccakPermute(lanes);
  }

  static void init(void* raw) { std::memset(raw, 0, sizeof(Sponge)); }

  static void update(void* raw, std::size_t length, const std::uint8_t* data) {
    auto& sponge = *static_cast<Sponge*>(raw);
    if (sponge.filled > 0) {
      const std::size_t taken = std::min<std::size_t>(length, Rate - sponge.filled);
      std::memcpy(sponge.block + sponge.filled, data, taken);
      sponge.filled += static_cast<unsigned>(taken);
      data += taken;
      length -= taken;
      if (sponge.filled < Rate) return;
      sponge.absorb(sponge.block);
      sponge.filled = 0;
    }
    for (; length >= Rate; data += Rate, length -= Rate) sponge.absorb(data);
    std::memcpy(sponge.block, data, length);
    sponge.filled = static_cast<unsigned>(length);
  }

  static void digest(void* raw, std::size_t length, std::uint8_t* out) {
    auto& sponge = *static_cast<Sponge*>(raw);
    std::memset(sponge.block + sponge.filled, 0, Rate - sponge.filled);
    sponge.block[sponge.filled] = Padding;
    sponge.block[Rate - 1] |= 0x80;
    sponge.absorb(sponge.block);
    for (std::size_t i = 0; i < length && i < DigestSize; ++i)
      out[i] = static_cast<std::uint8_t>(sponge.lanes[i / 8] >> (8 * (i % 8)));
    init(raw);  // like nettle's digests: ready for a new message
  }

  static constexpr nettle_hash describe(const char* name) {
    return {name, sizeof(Sponge), DigestSize, Rate, &init, &update, &digest};
  }
};

}  // namespace

const struct nettle_hash sha3_256Hash = Sponge<136, 32, 0x06>::describe("sha3_256");
const struct nettle_hash sha3_512Hash = Sponge<72, 64, 0x06>::describe("sha3_512");
const struct nettle_hash keccak256Hash = Sponge<136, 32, 0x01>::describe("keccak256");

}  // namespace brambix::digest
