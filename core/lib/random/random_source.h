// Random bytes for the generators. Logic takes a RandomSource as an argument and
// never finds one itself, so tests and the command line's --random-hex can hand
// it fixed bytes while the tools draw from the platform's cryptographic generator.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "core/lib/result.h"

namespace brambix::random {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void fill(std::span<std::uint8_t> out) = 0;
};

// The platform's cryptographic generator: getrandom(2) natively,
// crypto.getRandomValues in WebAssembly. Bytes are fetched 65,536 at a time (the
// most one getRandomValues call gives), not one call per byte.
class SystemRandom final : public RandomSource {
 public:
  void fill(std::span<std::uint8_t> out) override;

 private:
  void refill();
  std::vector<std::uint8_t> buffer_;
  std::size_t used_ = 0;
};

// Given bytes in draw order, repeated from the start when used up.
class FixedBytes final : public RandomSource {
 public:
  explicit FixedBytes(std::vector<std::uint8_t> bytes);
  void fill(std::span<std::uint8_t> out) override;

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t next_ = 0;
};

inline constexpr char kRandomHexMessage[] = "The random bytes must be a non-empty run of hex digit pairs.";

// The command line's --random-hex text as a source.
Result<std::unique_ptr<RandomSource>> fixedBytesFromHex(std::string_view hex);

// A run of discards this long cannot come from a working generator (the odds are
// below 2^-1000); it means fixed bytes that never map into range, which would
// otherwise loop for ever. The loops then take the value as it falls.
inline constexpr int kMaxDiscards = 1000;

// Four bytes as a little-endian unsigned 32-bit number.
std::uint32_t draw32(RandomSource& source);

// A uniform number in [0, n) for n >= 1: a draw at or above 2^32 - (2^32 mod n)
// would favour the low answers, so it is discarded and drawn again.
std::uint32_t uniformBelow(RandomSource& source, std::uint32_t n);

}  // namespace brambix::random
