#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/lib/keys/base64url.h"
#include "core/lib/keys/der.h"
#include "core/lib/keys/pem.h"

namespace brambix::keys {
namespace {

TEST(DerLength, WritesShortFormBelow128AndLongFormAbove) {
  struct Case {
    std::size_t length;
    Bytes written;
  };
  const Case cases[] = {
      {0, {0x00}},
      {127, {0x7F}},
      {128, {0x81, 0x80}},
      {255, {0x81, 0xFF}},
      {256, {0x82, 0x01, 0x00}},
      {65535, {0x82, 0xFF, 0xFF}},
      {65536, {0x83, 0x01, 0x00, 0x00}},
  };
  for (const Case& c : cases) {
    Bytes out;
    appendDerLength(out, c.length);
    EXPECT_EQ(out, c.written) << c.length;
  }
}

TEST(DerReader, ReadsWhatTheWriterWroteAtEachLengthBoundary) {
  for (const std::size_t length : {0, 1, 127, 128, 255, 256, 65535, 65536}) {
    const Bytes value(length, 0xAB);
    const Bytes element = derElement(kDerOctetString, {value});
    auto read = readDerElement(element);
    ASSERT_TRUE(read) << length;
    EXPECT_EQ(read.value().tag, kDerOctetString);
    EXPECT_EQ(read.value().content.size(), length);
    EXPECT_EQ(read.value().whole.size(), element.size());
  }
}

TEST(DerReader, RefusesBadLengthsAndDataThatEndsEarly) {
  struct Case {
    Bytes bytes;
    std::string message;
  };
  const Case cases[] = {
      {{}, "Truncated DER data"},
      {{0x30}, "Truncated DER data"},
      {{0x04, 0x02, 0x00}, "Truncated DER data"},
      {{0x04, 0x82, 0x01}, "Truncated DER data"},
      {{0x04, 0x81, 0x80, 0x00}, "Truncated DER data"},
      {{0x04, 0x84, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}, "Truncated DER data"},
      {{0x30, 0x80, 0x00, 0x00}, "Unsupported DER length"},  // indefinite form
      {{0x04, 0x85, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00}, "Unsupported DER length"},
  };
  for (const Case& c : cases) {
    auto read = readDerElement(c.bytes);
    ASSERT_FALSE(read) << ::testing::PrintToString(c.bytes);
    EXPECT_EQ(read.error().message, c.message);
  }
}

TEST(DerReader, ChildrenFillTheContentOrFail) {
  const Bytes sequence = {0x02, 0x01, 0x05, 0x05, 0x00, 0x04, 0x01, 0xFF};
  auto children = readDerChildren(sequence);
  ASSERT_TRUE(children);
  ASSERT_EQ(children.value().size(), 3u);
  EXPECT_EQ(children.value()[1].tag, kDerNull);
  EXPECT_EQ(children.value()[2].content[0], 0xFF);
  const Bytes cut = {0x02, 0x01, 0x05, 0x04, 0x03, 0x00};
  EXPECT_FALSE(readDerChildren(cut));
}

TEST(PemWrap, BreaksTheBodyAt64CharactersWithNoFinalLineBreak) {
  EXPECT_EQ(pemWrap("PUBLIC KEY", Bytes{1, 2, 3}), "-----BEGIN PUBLIC KEY-----\nAQID\n-----END PUBLIC KEY-----");
  // 48 bytes are exactly 64 characters: one full line, no empty one after it.
  const std::string one = pemWrap("X", Bytes(48, 0));
  EXPECT_EQ(one, "-----BEGIN X-----\n" + std::string(64, 'A') + "\n-----END X-----");
  const std::string two = pemWrap("X", Bytes(49, 0));
  EXPECT_EQ(two, "-----BEGIN X-----\n" + std::string(64, 'A') + "\nAA==\n-----END X-----");
  EXPECT_EQ(pemWrap("X", Bytes(53, 0), 70).find('\n', 18), 18u + 70);  // other line lengths too
}

TEST(PemFind, TakesTheFirstBlockWhoseEndLineMatches) {
  const std::string text =
      "junk -----BEGIN lower-----\nAA\n-----END lower-----\n"
      "-----BEGIN A-----\nAA\n-----END B-----\n"
      "-----BEGIN RSA PUBLIC KEY-----\nQUJD\n-----END RSA PUBLIC KEY-----";
  const auto block = findPemBlock(text);
  ASSERT_TRUE(block);
  EXPECT_EQ(block->label, "RSA PUBLIC KEY");
  EXPECT_EQ(block->body, "\nQUJD\n");
  EXPECT_FALSE(findPemBlock("-----BEGIN X-----\nAA\n"));
  EXPECT_FALSE(findPemBlock("plain secret"));
}

TEST(Base64Url, DecodesEitherAlphabetWithoutPaddingAndEncodesUnpadded) {
  auto decoded = decodeBase64Url("  -_8 ");
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded.value(), (Bytes{0xFB, 0xFF}));
  auto standard = decodeBase64Url("+/8=");
  ASSERT_TRUE(standard);
  EXPECT_EQ(standard.value(), decoded.value());
  EXPECT_EQ(encodeBase64Url(decoded.value()), "-_8");
  auto empty = decodeBase64Url("");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty.value().empty());
  EXPECT_FALSE(decodeBase64Url("ab$c"));
}

}  // namespace
}  // namespace brambix::keys

namespace brambix::keys {
namespace {

TEST(DerHeader, ReadsHighTagNumbersAndNamesEachFaultWithItsOffset) {
  struct Case {
    Bytes bytes;
    std::optional<DerHeaderFault> fault;
    std::size_t at = 0;  // fault offset, or tag number when read
  };
  const Case cases[] = {
      {{0x1F, 0x81, 0x00, 0x00}, std::nullopt, 128},
      {{0xBF, 0x87, 0xFF, 0xFF, 0xFF, 0x7F, 0x00}, std::nullopt, 0x7FFFFFFF},
      {{0x1F, 0x88, 0x80, 0x80, 0x80, 0x00, 0x00}, DerHeaderFault::TagTooLarge, 5},
      {{0x1F, 0x81}, DerHeaderFault::Truncated, 2},
      {{0x30}, DerHeaderFault::Truncated, 1},
      {{0x30, 0x82, 0x01}, DerHeaderFault::Truncated, 3},
      {{0x30, 0x80}, DerHeaderFault::Indefinite, 1},
      {{0x30, 0x85, 0, 0, 0, 0, 1}, DerHeaderFault::LengthTooLong, 1},
  };
  for (const Case& c : cases) {
    const DerHeaderRead read = readDerHeader(c.bytes, 0);
    ASSERT_EQ(read.problem.has_value(), c.fault.has_value()) << c.at;
    if (c.fault) {
      EXPECT_EQ(read.problem->fault, *c.fault);
      EXPECT_EQ(read.problem->offset, c.at);
    } else {
      EXPECT_EQ(read.header.tagNumber, c.at);
    }
  }
  const DerHeaderRead longForm = readDerHeader(Bytes{0xA3, 0x84, 0xFF, 0xFF, 0xFF, 0xFF}, 0);
  ASSERT_FALSE(longForm.problem);
  EXPECT_EQ(longForm.header.tagClass, 2);
  EXPECT_TRUE(longForm.header.constructed);
  EXPECT_EQ(longForm.header.headerLength, 6u);
  EXPECT_EQ(longForm.header.length, 0xFFFFFFFFu);
}

}  // namespace
}  // namespace brambix::keys
