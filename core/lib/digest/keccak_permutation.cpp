#include "core/lib/digest/keccak_permutation.h"

#include <array>
#include <bit>
#include <cstddef>

namespace brambix::digest {
namespace {

constexpr std::array<std::uint64_t, 24> kRoundConstants{
    0x0000000000000001, 0x0000000000008082, 0x800000000000808A, 0x8000000080008000, 0x000000000000808B,
    0x0000000080000001, 0x8000000080008081, 0x8000000000008009, 0x000000000000008A, 0x0000000000000088,
    0x0000000080008009, 0x000000008000000A, 0x000000008000808B, 0x800000000000008B, 0x8000000000008089,
    0x8000000000008003, 0x8000000000008002, 0x8000000000000080, 0x000000000000800A, 0x800000008000000A,
    0x8000000080008081, 0x8000000000008080, 0x0000000080000001, 0x8000000080008008,
};

// Rotation of lane x + 5 * y in the rho step.
constexpr std::array<int, 25> kRotations{
    0, 1, 62, 28, 27, 36, 44, 6, 55, 20, 3, 10, 43, 25, 39, 41, 45, 15, 21, 8, 18, 2, 61, 56, 14,
};

// Where the pi step moves lane x + 5 * y: to (y, 2x + 3y).
constexpr std::size_t piTarget(std::size_t lane) {
  const std::size_t x = lane % 5, y = lane / 5;
  return y + 5 * ((2 * x + 3 * y) % 5);
}

// One round on lanes held in locals. The index loops have constant bounds and
// are unrolled, so every lane index is a constant and no lane goes to memory.
inline void round(std::array<std::uint64_t, 25>& a, std::uint64_t roundConstant) {
  std::array<std::uint64_t, 5> column;
#pragma GCC unroll 5
  for (std::size_t x = 0; x < 5; ++x) column[x] = a[x] ^ a[x + 5] ^ a[x + 10] ^ a[x + 15] ^ a[x + 20];
  std::array<std::uint64_t, 25> moved;
#pragma GCC unroll 25
  for (std::size_t lane = 0; lane < 25; ++lane) {
    const std::size_t x = lane % 5;
    const std::uint64_t theta = column[(x + 4) % 5] ^ std::rotl(column[(x + 1) % 5], 1);
    moved[piTarget(lane)] = std::rotl(a[lane] ^ theta, kRotations[lane]);
  }
#pragma GCC unroll 25
  for (std::size_t lane = 0; lane < 25; ++lane) {
    const std::size_t row = lane - lane % 5, x = lane % 5;
    a[lane] = moved[lane] ^ (~moved[row + (x + 1) % 5] & moved[row + (x + 2) % 5]);
  }
  a[0] ^= roundConstant;
}

}  // namespace

// A second copy for processors with BMI1, chosen once at load time: its and-not
// instruction does chi's `~b & c` in one step, about a fifth faster here.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target_clones("bmi", "default")))
#endif
void keccakPermute(std::uint64_t lanes[25]) {
  std::array<std::uint64_t, 25> a;
#pragma GCC unroll 25
  for (std::size_t i = 0; i < 25; ++i) a[i] = lanes[i];
#pragma GCC unroll 2
  for (const std::uint64_t constant : kRoundConstants) round(a, constant);
#pragma GCC unroll 25
  for (std::size_t i = 0; i < 25; ++i) lanes[i] = a[i];
}

}  // namespace brambix::digest
