/*
 * Tests decodeAsn1 together with the outline and nodesJson exports on hand-built DER bytes. The
 * tests check the printed tree with offsets, lengths and previews, the exact message for each
 * malformed input, both sides of the depth, node-count and size limits, and JSON member order and
 * escaping. outlineOf folds success and failure into one string, so each case is a single
 * comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lib/text/utf16.h"
#include "core/tools/asn1-inspector/decode.h"
#include "core/tools/asn1-inspector/export.h"

namespace brambix::asn1_inspector {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Prefixing errors with "error: " keeps a failure from ever equalling an expected outline.
std::string outlineOf(const Bytes& bytes) {
  auto tree = decodeAsn1(bytes);
  if (!tree) return "error: " + tree.error().message;
  return text::utf16ToUtf8(outline(tree.value()));
}

// `depth` SEQUENCEs, each holding the next, around one NULL.
Bytes nested(int depth) {
  Bytes bytes{0x05, 0x00};
  for (int i = 0; i < depth; ++i) {
    Bytes outer{0x30, static_cast<std::uint8_t>(bytes.size())};
    if (bytes.size() >= 0x80) outer = {0x30, 0x81, static_cast<std::uint8_t>(bytes.size())};
    outer.insert(outer.end(), bytes.begin(), bytes.end());
    bytes = outer;
  }
  return bytes;
}

TEST(Asn1Decode, ShowsTheTreeWithOffsetsLengthsAndPreviews) {
  // In this outline, 30 08 is the SEQUENCE header, the INTEGER's two header bytes start at offset
  // 2, and the UTF8String starts at 5.
  EXPECT_EQ(outlineOf({0x30, 0x08, 0x02, 0x01, 0x2A, 0x0C, 0x03, 0x48, 0x65, 0x79}),
            "SEQUENCE @0 · 8 bytes\n"
            "  INTEGER @2 · 1 bytes · 42\n"
            "  UTF8String @5 · 3 bytes · Hey\n");
  // Context-specific constructed, a high tag number, a non-minimal long length,
  // and two elements side by side at the top.
  EXPECT_EQ(outlineOf({0xA0, 0x03, 0x01, 0x01, 0xFF, 0x5F, 0x81, 0x00, 0x82, 0x00, 0x01, 0x07, 0x05, 0x00}),
            "Tag 0 @0 · 3 bytes\n"
            "  BOOLEAN @2 · 1 bytes · true\n"
            "Tag 128 @5 · 1 bytes\n"
            "NULL @12 · 0 bytes · null\n");
}

TEST(Asn1Decode, FailsWithTheMessageOfEachFault) {
  struct Case {
    Bytes bytes;
    std::string message;
  };
  // In F4 84 FF FF FF FF, the four length bytes decode to a length that then overruns the data.
  // With five length bytes (85 …), the length field itself is refused.
  const Case cases[] = {
      {{}, "Enter ASN.1 data."},
      {{0x30, 0x80, 0x00, 0x00}, "Indefinite-length BER is not supported. Use definite-length DER/BER."},
      {{0x30, 0x05, 0x02, 0x01}, "Value at byte 0 extends beyond its container."},
      {{0x30, 0x03, 0x02, 0x02, 0x01, 0x05}, "Value at byte 2 extends beyond its container."},
      {{0x30, 0x01, 0x02, 0x05, 0x00}, "Truncated data at byte 3."},
      {{0x04}, "Truncated data at byte 1."},
      {{0x04, 0x85, 0, 0, 0, 0, 0}, "Length field is too large."},
      {{0x04, 0x84, 0xFF, 0xFF, 0xFF, 0xFF}, "Value at byte 0 extends beyond its container."},
      {{0x1F, 0x88, 0x80, 0x80, 0x80, 0x00, 0x00}, "Tag number is too large."},
      {{0x30, 0x02, 0x00, 0x00}, "Unexpected end-of-content tag."},
      {{0x01, 0x02, 0x00, 0x00}, "BOOLEAN must contain exactly one byte."},
      {{0x02, 0x00}, "INTEGER cannot be empty."},
      {{0x0A, 0x00}, "INTEGER cannot be empty."},
      {{0x05, 0x01, 0x00}, "NULL must have zero length."},
      {{0x06, 0x00}, "OID cannot be empty."},
      {{0x06, 0x02, 0x2A, 0x86}, "Truncated OID."},
      {{0x1E, 0x03, 0x00, 0x41, 0x00}, "BMPString requires pairs of bytes."},
  };
  for (const Case& c : cases) EXPECT_EQ(outlineOf(c.bytes), "error: " + c.message);
}

TEST(Asn1Decode, HoldsEachLimitAtItsEdge) {
  // Forty levels are accepted and forty-one are refused, which pins the depth limit exactly.
  EXPECT_EQ(outlineOf(nested(40)).substr(0, 17), "SEQUENCE @0 · 80");
  EXPECT_EQ(outlineOf(nested(41)), "error: Nesting exceeds 40 levels.");

  Bytes nulls;
  // kMaxNodes sibling NULLs decode, and one more is refused.
  for (std::size_t i = 0; i < kMaxNodes; ++i) nulls.insert(nulls.end(), {0x05, 0x00});
  EXPECT_TRUE(decodeAsn1(nulls));
  nulls.insert(nulls.end(), {0x05, 0x00});
  EXPECT_EQ(outlineOf(nulls), "error: More than 10,000 ASN.1 nodes.");

  // 0x0F423B is 999,995, and with the 5-byte header the element is exactly 1,000,000 bytes. resize
  // fills the value with zeros, and one extra byte trips the size limit.
  Bytes big{0x04, 0x83, 0x0F, 0x42, 0x3B};  // an OCTET STRING filling exactly 1,000,000 bytes
  big.resize(kMaxDataBytes);
  EXPECT_TRUE(decodeAsn1(big));
  big.push_back(0);
  EXPECT_EQ(outlineOf(big), "error: ASN.1 data is limited to 1 MB.");
}

TEST(Asn1Export, WritesMembersInOrderWithJsonQuoting) {
  // The string bytes 22 0A 5C are a quote, a newline and a backslash, which the JSON shows as \",
  // \n and \\. "header" is the tag and length bytes, here 2.
  auto tree = decodeAsn1(Bytes{0x30, 0x05, 0x0C, 0x03, 0x22, 0x0A, 0x5C});
  ASSERT_TRUE(tree);
  EXPECT_EQ(text::utf16ToUtf8(nodesJson(tree.value())),
            R"([
  {
    "offset": 0,
    "header": 2,
    "length": 5,
    "tag": 16,
    "tagClass": "Universal",
    "constructed": true,
    "name": "SEQUENCE",
    "value": "",
    "hex": "0c 03 22 0a 5c",
    "children": [
      {
        "offset": 2,
        "header": 2,
        "length": 3,
        "tag": 12,
        "tagClass": "Universal",
        "constructed": false,
        "name": "UTF8String",
        "value": "\"\n\\",
        "hex": "22 0a 5c",
        "children": []
      }
    ]
  }
])");
}

}  // namespace
}  // namespace brambix::asn1_inspector
