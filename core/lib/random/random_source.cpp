/*
 * Supplies random bytes and draws integers from them. SystemRandom takes bytes from the platform
 * generator, crypto.getRandomValues under Emscripten and getrandom elsewhere, in batches. It hands
 * them out in order and zeroes each byte once copied. FixedBytes replays a given byte list in a
 * loop, and fixedBytesFromHex builds one from hex text. draw32 and uniformBelow turn any source's
 * bytes into integers.
 */
#include "core/lib/random/random_source.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "core/lib/text/hex.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
// clang-format off
EM_JS(void, brambix_random_values, (std::uint8_t* out, std::size_t length), {
  crypto.getRandomValues(HEAPU8.subarray(out >>> 0, (out >>> 0) + length));
});
// clang-format on
#else
#include <sys/random.h>
#endif

namespace brambix::random {
namespace {

// 65536 is also the most that crypto.getRandomValues accepts in one call.
constexpr std::size_t kBatch = 65536;

void systemBytes(std::uint8_t* out, std::size_t length) {
#ifdef __EMSCRIPTEN__
  brambix_random_values(out, length);
#else
  while (length > 0) {
    // getrandom may return fewer bytes than asked, so the loop advances by what it got; EINTR
    // retries the call.
    const ssize_t got = getrandom(out, length, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      // No kernel generator at all: nothing random can be made, and carrying on
      // with predictable bytes would be worse than stopping.
      std::abort();
    }
    out += got;
    length -= static_cast<std::size_t>(got);
  }
#endif
}

}  // namespace

void SystemRandom::refill() {
  buffer_.resize(kBatch);
  systemBytes(buffer_.data(), buffer_.size());
  used_ = 0;
}

void SystemRandom::fill(std::span<std::uint8_t> out) {
  std::size_t at = 0;
  while (at < out.size()) {
    // A request longer than what remains is served from the tail, then from a fresh batch.
    // Example: with 100 bytes left and 300 asked, it gives 100, refills, then gives 200.
    if (used_ == buffer_.size()) refill();
    const std::size_t take = std::min(out.size() - at, buffer_.size() - used_);
    std::copy_n(buffer_.data() + used_, take, out.data() + at);
    // Handed-out bytes are not kept where a later reader of memory could find them.
    std::fill_n(buffer_.data() + used_, take, std::uint8_t{0});
    used_ += take;
    at += take;
  }
}

FixedBytes::FixedBytes(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

void FixedBytes::fill(std::span<std::uint8_t> out) {
  for (auto& byte : out) {
    byte = bytes_[next_];
    // The position wraps and carries over between calls. A list built by fixedBytesFromHex is
    // never empty, since empty hex is rejected.
    next_ = (next_ + 1) % bytes_.size();
  }
}

Result<std::unique_ptr<RandomSource>> fixedBytesFromHex(std::string_view hex) {
  if (hex.empty() || hex.size() % 2 != 0) return makeError(kRandomHexMessage);
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int high = text::hexDigitValue(hex[i]);
    const int low = text::hexDigitValue(hex[i + 1]);
    if (high < 0 || low < 0) return makeError(kRandomHexMessage);
    // The high digit comes first: "0aff" gives 0x0a then 0xff.
    bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
  }
  return std::unique_ptr<RandomSource>(std::make_unique<FixedBytes>(std::move(bytes)));
}

std::uint32_t draw32(RandomSource& source) {
  std::uint8_t bytes[4];
  source.fill(bytes);
  // Little-endian: bytes 01 00 00 00 give 1.
  return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
         static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

std::uint32_t uniformBelow(RandomSource& source, std::uint32_t n) {
  // 2^32 mod n, worked out in 32 bits: (2^32 - n) mod n.
  const std::uint32_t rest = (0u - n) % n;
  std::uint32_t value = draw32(source);
  // Values at or above 2^32 - rest are redrawn, which leaves a range that is a multiple of n.
  // Example: n = 3 gives rest 1, so only 0xFFFFFFFF is redrawn. A power of two gives rest 0 and
  // never redraws. After kMaxDiscards redraws, the last value is used as it is.
  for (int discards = 0; rest != 0 && value >= 0u - rest && discards < kMaxDiscards; ++discards) {
    value = draw32(source);
  }
  return value % n;
}

}  // namespace brambix::random
