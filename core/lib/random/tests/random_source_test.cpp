#include "core/lib/random/random_source.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace brambix::random {
namespace {

std::vector<std::uint8_t> littleEndian(std::initializer_list<std::uint32_t> draws) {
  std::vector<std::uint8_t> bytes;
  for (std::uint32_t draw : draws) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(draw >> shift));
  }
  return bytes;
}

TEST(UniformBelow, DiscardsDrawsFromTheBiasedTailOnly) {
  struct Case {
    std::uint32_t n;
    std::vector<std::uint8_t> bytes;
    std::uint32_t answer;
  };
  // 2^32 mod 3 = 1 and mod 88 = 48, so the first discarded draws are 2^32 - 1 and 2^32 - 48.
  for (const Case& c : {
           Case{3, littleEndian({0xFFFFFFFE}), 0xFFFFFFFEu % 3},
           Case{3, littleEndian({0xFFFFFFFF, 5}), 2},
           Case{88, littleEndian({0xFFFFFFCF}), 0xFFFFFFCFu % 88},
           Case{88, littleEndian({0xFFFFFFD0, 0xFFFFFFFF, 89}), 1},
           // A power of two divides 2^32: nothing is discarded.
           Case{64, littleEndian({0xFFFFFFFF}), 63},
           Case{1, littleEndian({0xFFFFFFFF}), 0},
           Case{0xFFFFFFFF, littleEndian({0xFFFFFFFE}), 0xFFFFFFFE},
           Case{0xFFFFFFFF, littleEndian({0xFFFFFFFF, 7}), 7},
       }) {
    FixedBytes source(c.bytes);
    EXPECT_EQ(uniformBelow(source, c.n), c.answer) << c.n;
  }
  // Fixed bytes that always fall in the tail end the loop instead of spinning.
  FixedBytes stuck(littleEndian({0xFFFFFFFF}));
  EXPECT_EQ(uniformBelow(stuck, 3), 0xFFFFFFFFu % 3);
}

TEST(FixedBytes, RepeatsFromTheStartAndReadsHex) {
  auto source = fixedBytesFromHex("0aFf");
  ASSERT_TRUE(source.ok());
  std::uint8_t out[5];
  source.value()->fill(out);
  EXPECT_EQ(std::vector<std::uint8_t>(out, out + 5), (std::vector<std::uint8_t>{0x0A, 0xFF, 0x0A, 0xFF, 0x0A}));
  EXPECT_EQ(draw32(*source.value()), 0x0AFF0AFFu);
  for (const char* bad : {"", "abc", "zz", "0x12"}) {
    const auto refused = fixedBytesFromHex(bad);
    ASSERT_FALSE(refused.ok()) << bad;
    EXPECT_EQ(refused.error().message, kRandomHexMessage);
  }
}

TEST(SystemRandom, FillsAcrossItsBatches) {
  SystemRandom source;
  std::vector<std::uint8_t> first(70000), second(70000);
  source.fill(first);
  source.fill(second);
  EXPECT_NE(first, second);
  // 70,000 bytes that are all zero would mean the buffer was handed out unfilled.
  EXPECT_NE(std::count(first.begin(), first.end(), 0), static_cast<long>(first.size()));
}

}  // namespace
}  // namespace brambix::random
