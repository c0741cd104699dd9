/*
 * Tests valuePreview and hexPreview directly on value bytes. The tests cover two's-complement
 * integers, OID arc splitting and exact arcs of any size, strings in their own character sets with
 * replacement characters, the 4,096-byte string cut, and the 256-byte hex cut. preview turns an
 * error into "error: " text so each case is one comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lib/text/utf16.h"
#include "core/tools/asn1-inspector/previews.h"

namespace brambix::asn1_inspector {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::string preview(std::uint32_t tag, const Bytes& value) {
  auto text = valuePreview(tag, value);
  return text ? text::utf16ToUtf8(text.value()) : "error: " + text.error().message;
}

TEST(Asn1Preview, WritesIntegersInTwosComplementDecimal) {
  struct Case {
    Bytes value;
    std::string text;
  };
  const Case cases[] = {
      {{0x00}, "0"},
      {{0xFF}, "-1"},
      {{0xFF, 0x7F}, "-129"},
      {{0x00, 0x80}, "128"},
      {{0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, "-9223372036854775808"},
      {{0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, "18446744073709551616"},
  };
  for (const Case& c : cases) EXPECT_EQ(preview(2, c.value), c.text);
  // A 512-byte integer of all ones still prints −1, under the ENUMERATED tag. At 513 bytes the
  // preview is the fixed message, and it is not an error.
  Bytes wide(512, 0xFF);
  EXPECT_EQ(preview(10, wide), "-1");
  wide.push_back(0xFF);
  EXPECT_EQ(preview(2, wide), "Integer too large for decimal preview");
}

TEST(Asn1Preview, SplitsTheFirstOidArcAndKeepsLargeArcsExact) {
  struct Case {
    Bytes value;
    std::string text;
  };
  // In 88 37, the sub-identifier is 8·128 + 55 = 1079, which splits to 2.999. 0x27 (39) gives
  // 0.39, 0x4F (79) gives 1.39, and 0x50 (80) gives 2.0.
  const Case cases[] = {
      {{0x2A, 0x86, 0x48, 0x86, 0xF7, 0x0D, 0x01, 0x01, 0x01}, "1.2.840.113549.1.1.1"},
      {{0x88, 0x37}, "2.999"},
      {{0x27}, "0.39"},
      {{0x4F}, "1.39"},
      {{0x50}, "2.0"},
      {{0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x28}, "1.0"},  // padded first arc, still split
      // 2.25 with a 128-bit UUID arc (all ones): past 64 bits, no wrap.
      {{0x69, 0x83, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
        0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},
       "2.25.340282366920938463463374607431768211455"},
      // A first sub-identifier of 2^64 + 80.
      {{0x82, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x50}, "2.18446744073709551616"},
  };
  for (const Case& c : cases) EXPECT_EQ(preview(6, c.value), c.text);
  // 4,096 bytes is the largest OID accepted. Its first byte 0x01 splits to 0.1.
  EXPECT_EQ(preview(6, Bytes(4097, 0x01)), "error: OID exceeds 4,096 bytes.");
  EXPECT_EQ(preview(6, Bytes(4096, 0x01)).substr(0, 8), "0.1.1.1.");
}

TEST(Asn1Preview, DecodesStringsWithReplacementAndTheirOwnCharacterSets) {
  struct Case {
    std::uint32_t tag;
    Bytes value;
    std::u16string text;
  };
  // BIT STRING and OCTET STRING succeed with empty text, not with an error.
  const Case cases[] = {
      {12, {0x48, 0xC3, 0xA9}, u"H\u00E9"},
      {12, {0x41, 0xE2, 0x82, 0x42}, u"A\uFFFDB"},  // a cut sequence is one replacement
      {19, {0xFF}, u"\uFFFD"},
      {20, {0x80, 0x9F, 0xA4, 0xFF}, u"\u0080\u009F\u00A4\u00FF"},  // Latin-1 proper
      {30, {0x00, 0x41, 0xD8, 0x3D, 0xDE, 0x00}, u"A\U0001F600"},
      {30, {0xD8, 0x3D, 0x00, 0x41, 0xDC, 0x00}, u"\uFFFDA\uFFFD"},  // lone surrogates
      {1, {0x00}, u"false"},
      {1, {0x01}, u"true"},
      {3, {0x00, 0xFF}, u""},
      {4, {0x01}, u""},
  };
  for (const Case& c : cases) {
    auto text = valuePreview(c.tag, c.value);
    ASSERT_TRUE(text) << c.tag;
    EXPECT_EQ(text.value(), c.text) << c.tag;
  }
}

TEST(Asn1Preview, CutsStringsAt4096BytesEvenInsideACharacter) {
  // The 0xC3 lead byte lands at index 4095, the last byte kept, so it stands alone and becomes
  // U+FFFD, and the 'z' is never read.
  Bytes value(4095, 'a');
  value.insert(value.end(), {0xC3, 0xA9, 'z'});  // é straddles the cut
  auto utf8 = valuePreview(12, value);
  ASSERT_TRUE(utf8);
  EXPECT_EQ(utf8.value(), std::u16string(4095, u'a') + u"\uFFFD");

  Bytes bmp;
  // 2,047 pairs take 4,094 bytes, so D8 3D ends the kept head and DE 00 is cut. The lone high
  // surrogate becomes U+FFFD.
  for (int i = 0; i < 2047; ++i) bmp.insert(bmp.end(), {0x00, 0x62});
  bmp.insert(bmp.end(), {0xD8, 0x3D, 0xDE, 0x00});  // the pair straddles the cut
  auto utf16 = valuePreview(30, bmp);
  ASSERT_TRUE(utf16);
  EXPECT_EQ(utf16.value(), std::u16string(2047, u'b') + u"\uFFFD");
}

TEST(Asn1Preview, HexShowsAtMost256BytesThenAnEllipsis) {
  EXPECT_EQ(hexPreview(Bytes{}), u"");
  EXPECT_EQ(hexPreview(Bytes{0x0A, 0xFF}), u"0a ff");
  const std::u16string full = hexPreview(Bytes(256, 0xAB));
  // 256 pairs with 255 separating spaces make 767 characters.
  EXPECT_EQ(full.size(), 256u * 3 - 1);
  EXPECT_EQ(hexPreview(Bytes(257, 0xAB)), full + u" \u2026");
}

}  // namespace
}  // namespace brambix::asn1_inspector
