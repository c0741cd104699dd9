#include "core/lib/text/utf8_strict.h"

#include <gtest/gtest.h>

#include <vector>

namespace brambix::text {
namespace {

// Every case checks the validator against the decoder too.
std::optional<std::u16string> decode(std::vector<std::uint8_t> bytes, std::size_t* failedAt = nullptr) {
  auto decoded = decodeUtf8Strict(bytes, failedAt);
  EXPECT_EQ(isUtf8Strict(bytes), decoded.has_value());
  return decoded;
}

TEST(Utf8Strict, AcceptsEveryBoundaryOfWellFormedText) {
  EXPECT_EQ(decode({}), u"");
  EXPECT_EQ(decode({0x00, 0x7F}), std::u16string(u"\0\x7F", 2));
  EXPECT_EQ(decode({0xC2, 0x80, 0xDF, 0xBF}), u"\x80\x7FF");
  EXPECT_EQ(decode({0xE0, 0xA0, 0x80, 0xED, 0x9F, 0xBF, 0xEE, 0x80, 0x80}), u"\x800\xD7FF\xE000");
  EXPECT_EQ(decode({0xF0, 0x90, 0x80, 0x80}), u"\xD800\xDC00");
  EXPECT_EQ(decode({0xF4, 0x8F, 0xBF, 0xBF}), u"\xDBFF\xDFFF");
  EXPECT_EQ(decode({0xEF, 0xBB, 0xBF, 0x41}),
            u"\xFEFF"
            u"A");  // the byte-order mark stays
}

TEST(Utf8Strict, RefusesOverlongsSurrogatesAndValuesPastTheLastCodePoint) {
  const std::vector<std::vector<std::uint8_t>> refused = {
      {0xC0, 0x80},              // overlong NUL
      {0xC1, 0xBF},              // overlong
      {0xE0, 0x9F, 0xBF},        // overlong three-byte
      {0xF0, 0x8F, 0xBF, 0xBF},  // overlong four-byte
      {0xED, 0xA0, 0x80},        // U+D800
      {0xED, 0xBF, 0xBF},        // U+DFFF
      {0xF4, 0x90, 0x80, 0x80},  // U+110000
      {0xF5, 0x80, 0x80, 0x80},
      {0xFF},
      {0x80},        // a lone continuation byte
      {0xE2, 0x82},  // cut off
      {0xC3, 0x41},  // a second byte that is not a continuation
  };
  for (const auto& bytes : refused) {
    std::size_t at = 99;
    EXPECT_FALSE(decode(bytes, &at)) << std::hex << int(bytes[0]);
    EXPECT_EQ(at, 0U);
  }
  std::size_t at = 0;
  EXPECT_FALSE(decode({0x41, 0xC3, 0xA9, 0xFF}, &at));
  EXPECT_EQ(at, 3U);
}

}  // namespace
}  // namespace brambix::text
