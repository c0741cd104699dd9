// Reflected 32-bit CRCs by carry-less multiplication (x86-64 with PCLMULQDQ):
// 64 bytes folded at a time, the same value the byte table gives at several
// times its speed. Elsewhere, or on a processor without the instruction, it
// declines and the caller keeps to its tables.
#pragma once

#include <cstddef>
#include <cstdint>

namespace brambix::checksum {

struct FoldConstants {
  std::uint64_t k1, k2, k3, k4, k5, polynomial, mu;
};

// The constants for a reflected CRC of width 32 with this (unreflected) polynomial.
FoldConstants foldConstants(std::uint32_t polynomial);

// Folds a whole number of 16-byte blocks (at least four) into `crc`, the
// reflected register; answers how many bytes it took (0 when it cannot run).
std::size_t foldCrc32(const FoldConstants& constants, std::uint32_t& crc, const std::uint8_t* data, std::size_t length);

}  // namespace brambix::checksum
