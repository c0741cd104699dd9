/*
 * Tests inputBytes with a table of text and format pairs. Each case either decodes to the given
 * bytes or fails with the exact message constant from the header. A second test holds the
 * input-length limit at its edge.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tools/asn1-inspector/input_bytes.h"

namespace brambix::asn1_inspector {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(Asn1InputBytes, ReadsEachFormatAndRefusesWhatItDoesNotAllow) {
  struct Case {
    std::u16string text;
    InputFormat format;
    Bytes bytes;
    std::string_view message;  // empty: reads as `bytes`
  };
  // Hex input accepts any whitespace and either case, but refuses a split pair, an odd digit count
  // and a 0x prefix. Base64 input accepts missing padding and line breaks, but refuses empty text,
  // extra padding, URL-safe characters and '=' before data. PEM input allows surrounding
  // whitespace and a label with a space. It refuses lower-case or mismatched labels, text before
  // the block, a second block and bare Base64. A bad character in the body yields the Base64
  // message.
  const Case cases[] = {
      {u" 30 0a\n2A\tFf ", InputFormat::Hex, {0x30, 0x0A, 0x2A, 0xFF}, {}},
      {u"", InputFormat::Hex, {}, {}},
      {u"30 0", InputFormat::Hex, {}, kHexMessage},
      {u"3 00", InputFormat::Hex, {}, kHexMessage},
      {u"0x30", InputFormat::Hex, {}, kHexMessage},
      {u"MAMCASo=", InputFormat::Base64, {0x30, 0x03, 0x02, 0x01, 0x2A}, {}},
      {u"MAMC\nASo", InputFormat::Base64, {0x30, 0x03, 0x02, 0x01, 0x2A}, {}},
      {u"", InputFormat::Base64, {}, kBase64Message},
      {u"MAMCASo===", InputFormat::Base64, {}, kBase64Message},
      {u"MAMCA", InputFormat::Base64, {}, kBase64Message},
      {u"MA-_", InputFormat::Base64, {}, kBase64Message},
      {u"MA=A", InputFormat::Base64, {}, kBase64Message},
      {u"\n -----BEGIN X 509-----\nMAMCASo=\n-----END X 509-----\n",
       InputFormat::Pem,
       {0x30, 0x03, 0x02, 0x01, 0x2A},
       {}},
      {u"-----BEGIN A-----\nMAMCASo=\n-----END B-----", InputFormat::Pem, {}, kPemMessage},
      {u"-----BEGIN key-----\nMAMCASo=\n-----END key-----", InputFormat::Pem, {}, kPemMessage},
      {u"text -----BEGIN A-----\nMAMCASo=\n-----END A-----", InputFormat::Pem, {}, kPemMessage},
      {u"-----BEGIN A-----\nMAMCASo=\n-----END A-----\n-----BEGIN A-----\nMAMCASo=\n-----END A-----",
       InputFormat::Pem,
       {},
       kPemMessage},
      {u"-----BEGIN A-----\nMA*CASo=\n-----END A-----", InputFormat::Pem, {}, kBase64Message},
      {u"MAMCASo=", InputFormat::Pem, {}, kPemMessage},
  };
  for (const Case& c : cases) {
    auto read = inputBytes(c.text, c.format);
    if (c.message.empty()) {
      ASSERT_TRUE(read) << read.error().message;
      EXPECT_EQ(read.value(), c.bytes);
    } else {
      ASSERT_FALSE(read);
      EXPECT_EQ(read.error().message, c.message);
    }
  }
}

TEST(Asn1InputBytes, LimitsTextToThreeMillionCharacters) {
  // Three million '0' characters is an even count, so the input is valid hex right at the limit.
  // Two more characters pass the limit, and the length message is returned.
  std::u16string text(kMaxInputCharacters, u'0');
  EXPECT_TRUE(inputBytes(text, InputFormat::Hex));
  text += u"00";
  auto refused = inputBytes(text, InputFormat::Hex);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().message, kInputTooLongMessage);
}

}  // namespace
}  // namespace brambix::asn1_inspector
