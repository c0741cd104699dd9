// Keccak-f[1600], the permutation under SHA-3 and Keccak-256. Our own, fully
// unrolled so the compiler keeps the lanes in registers: Debian's nettle runs a
// generic loop that made SHA-3 the slowest part of `brambix hash all`.
#pragma once

#include <cstdint>

namespace brambix::digest {

// The 25 lanes, lane (x, y) at index x + 5 * y, each read little-endian.
void keccakPermute(std::uint64_t lanes[25]);

}  // namespace brambix::digest
