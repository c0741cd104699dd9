#include "core/tools/email-reader/lzfu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::string_literals;

#include "core/tools/email-reader/tests/lzfu_writer.h"

namespace brambix::email_reader {
namespace {

using testing::compressLiterally;
using testing::literal;
using testing::lzfuData;
using testing::lzfuStream;
using testing::reference;

// The CRC one bit at a time, as the format describes it: reflected polynomial,
// register starting at 0, nothing XORed at the end.
std::uint32_t bitwiseCrc(std::string_view bytes) {
  std::uint32_t crc = 0;
  for (unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
  }
  return crc;
}

std::uint32_t crcOf(std::string_view bytes) {
  return lzfuCrc({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

TEST(MailLzfu, CrcStartsFromZeroWithoutFinalInversion) {
  // zlib.crc32(data, 0xFFFFFFFF) ^ 0xFFFFFFFF in Python gives the same register.
  EXPECT_EQ(crcOf("123456789"), 0x2DFD2D88u);
  EXPECT_EQ(crcOf(""), 0u);
  std::string long_text;
  for (int i = 0; i < 1000; ++i) long_text += static_cast<char>(i * 7 + 3);
  EXPECT_EQ(crcOf(long_text), bitwiseCrc(long_text));
}

TEST(MailLzfu, DictionaryStartsWithTheRtfPrefix) {
  ASSERT_EQ(kLzfuPrefix.size(), 207u);
  EXPECT_TRUE(kLzfuPrefix.starts_with("{\\rtf1\\ansi\\mac\\deff0\\deftab720{\\fonttbl;}"));
  EXPECT_NE(kLzfuPrefix.find("\\blue0\r\n\\par \\pard"), std::string_view::npos);
  EXPECT_TRUE(kLzfuPrefix.ends_with("\\tab\\tx"));
}

TEST(MailLzfu, DecompressesLiteralsAndReferences) {
  struct Case {
    const char* name;
    std::string stream;
    std::string rtf;
  };
  const Case cases[] = {
      {"literals", compressLiterally("{\\rtf1 Hello, world}"), "{\\rtf1 Hello, world}"},
      {"empty", compressLiterally(""), ""},
      // "{\rtf1\ansi" is the preset text's first 11 bytes.
      {"into the preset text", lzfuStream(lzfuData({reference(0, 11), literal('!')}), 12), "{\\rtf1\\ansi!"},
      // A reference may copy what it is writing: one "a" becomes six.
      {"overlapping", lzfuStream(lzfuData({literal('a'), reference(207, 5)}), 6), "aaaaaa"},
      // "MS Sans Serif" from the preset text, then a longest reference (17) into it.
      {"longest reference", lzfuStream(lzfuData({reference(117, 17)}), 17), std::string(kLzfuPrefix.substr(117, 17))},
      // Fewer bytes than the header says is accepted.
      {"shorter than the raw size", lzfuStream(lzfuData({literal('x')}), 50), "x"},
      {"MELA", "\x10\0\0\0\x05\0\0\0MELA\0\0\0\0{\\rtf and more"s, "{\\rtf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto rtf = decompressRtf(c.stream);
    ASSERT_TRUE(rtf.ok()) << rtf.error().message;
    EXPECT_EQ(rtf.value(), c.rtf);
  }
}

TEST(MailLzfu, WritesPastTheDictionaryEnd) {
  // 5000 literals wrap the 4096-byte dictionary; the end marker sits at the wrapped position.
  std::string text;
  for (int i = 0; i < 5000; ++i) text += static_cast<char>('a' + i % 26);
  auto rtf = decompressRtf(compressLiterally(text));
  ASSERT_TRUE(rtf.ok()) << rtf.error().message;
  EXPECT_EQ(rtf.value(), text);
}

TEST(MailLzfu, RefusesBrokenStreamsWithTheirMessages) {
  std::string damaged = compressLiterally("{\\rtf1 text}");
  damaged[20] ^= 1;
  std::string truncated = compressLiterally("{\\rtf1 text}");
  truncated.pop_back();
  const std::string noEnd = lzfuStream(lzfuData({literal('a'), literal('b')}, false), 2);
  std::string halfReference = lzfuStream(lzfuData({literal('a')}), 1);
  halfReference = lzfuStream(halfReference.substr(16, halfReference.size() - 17), 1);
  struct Case {
    const char* name;
    std::string stream;
    std::string_view message;
  };
  const Case cases[] = {
      {"15 bytes", std::string(15, '\0'), kRtfTooShort},
      {"raw size above 100 MB", lzfuStream("", 104857601), kRtfTooLarge},
      {"other type", lzfuStream(lzfuData({literal('a')}), 1, "LZFv"), kRtfUnknownType},
      {"bad CRC", damaged, kRtfDamaged},
      {"wrong CRC in the header", lzfuStream(lzfuData({literal('a')}), 1, "LZFu", 12345), kRtfDamaged},
      {"more than the raw size", lzfuStream(lzfuData({literal('a'), literal('b'), literal('c')}), 2), kRtfOverflow},
      {"reference past the raw size", lzfuStream(lzfuData({reference(0, 11)}), 10), kRtfOverflow},
      {"compressed size past the input", truncated, kRtfEndsEarly},
      {"no end marker", noEnd, kRtfEndsEarly},
      {"half a reference", halfReference, kRtfEndsEarly},
      {"MELA shorter than its raw size", "\x10\0\0\0\x09\0\0\0MELA\0\0\0\0{\\rtf"s, kRtfEndsEarly},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto rtf = decompressRtf(c.stream);
    ASSERT_FALSE(rtf.ok());
    EXPECT_EQ(rtf.error().message, c.message);
  }
}

TEST(MailLzfu, IgnoresBytesAfterTheCompressedSize) {
  // Streams in a compound file are padded; the padding is no part of the body.
  auto rtf = decompressRtf(compressLiterally("{\\rtf1}") + std::string(64, '\0'));
  ASSERT_TRUE(rtf.ok()) << rtf.error().message;
  EXPECT_EQ(rtf.value(), "{\\rtf1}");
}

}  // namespace
}  // namespace brambix::email_reader
