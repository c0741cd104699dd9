/*
 * Computes Keccak-256 using nettle's Keccak permutation and plugs it into nettle's generic hash
 * table of function pointers. Input is buffered into rate-sized blocks in the context, and each
 * full block is XORed into the state and permuted. The digest step pads the last partial block,
 * absorbs it, reads the output little-endian from the lanes and resets the context. All three
 * functions receive the context as an untyped pointer of the size declared in the table.
 */
#include "core/tools/hash-generator/keccak.h"

#include <nettle/sha3.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace brambix::hash {
namespace {

// 136 bytes are 17 lanes of 8 bytes, the number absorbBlock XORs per block.
constexpr unsigned kRate = 136;
constexpr unsigned kDigestSize = 32;

struct KeccakContext {
  struct sha3_state state;
  unsigned filled;  // bytes waiting in `block`
  std::uint8_t block[kRate];
};

// Reads bytes[0] into the lowest 8 bits, so the bytes 01 00 … 00 give the value 1.
std::uint64_t loadLittleEndian64(const std::uint8_t* bytes) {
  std::uint64_t value = 0;
  for (int i = 7; i >= 0; --i) value = (value << 8) | bytes[i];
  return value;
}

// XORs one rate-sized block into the state's first lanes and runs the permutation.
void absorbBlock(KeccakContext& context, const std::uint8_t* block) {
  for (unsigned lane = 0; lane < kRate / 8; ++lane) context.state.a[lane] ^= loadLittleEndian64(block + lane * 8);
  sha3_permute(&context.state);
}

void init(void* raw) { std::memset(raw, 0, sizeof(KeccakContext)); }

// nettle's order is (length, data). Example: with 100 bytes waiting and 50 arriving, 36 bytes
// complete and absorb the block, and the other 14 are buffered with filled = 14.
void update(void* raw, std::size_t length, const std::uint8_t* data) {
  auto& context = *static_cast<KeccakContext*>(raw);
  if (context.filled > 0) {
    const std::size_t taken = std::min<std::size_t>(length, kRate - context.filled);
    std::memcpy(context.block + context.filled, data, taken);
    context.filled += static_cast<unsigned>(taken);
    data += taken;
    length -= taken;
    if (context.filled < kRate) return;
    absorbBlock(context, context.block);
    context.filled = 0;
  }
  // Whole blocks are absorbed straight from the caller's data without copying.
  for (; length >= kRate; data += kRate, length -= kRate) absorbBlock(context, data);
  std::memcpy(context.block, data, length);
  context.filled = static_cast<unsigned>(length);
}

void digest(void* raw, std::size_t length, std::uint8_t* out) {
  auto& context = *static_cast<KeccakContext*>(raw);
  // filled is always below kRate here, because update resets it to 0 when a block fills, so index
  // filled is in range. At filled = 135 both padding bits land in one byte, giving 0x81.
  std::memset(context.block + context.filled, 0, kRate - context.filled);
  context.block[context.filled] = 0x01;
  context.block[kRate - 1] |= 0x80;
  absorbBlock(context, context.block);
  // Requests longer than 32 bytes are cut at 32, and shorter ones get a prefix of the digest.
  for (std::size_t i = 0; i < length && i < kDigestSize; ++i)
    out[i] = static_cast<std::uint8_t>(context.state.a[i / 8] >> (8 * (i % 8)));
  init(raw);  // like nettle's digests: ready for a new message
}

}  // namespace

// Fields follow nettle_hash's order: name, context size, digest size, block size, then init,
// update and digest.
const struct nettle_hash keccak256Hash = {
    "keccak256", sizeof(KeccakContext), kDigestSize, kRate, &init, &update, &digest,
};

}  // namespace brambix::hash
