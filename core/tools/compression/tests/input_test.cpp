#include "core/tools/compression/input.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/tools/compression/formats.h"

namespace brambix::compression {
namespace {

const std::vector<std::uint8_t> kHelloGzipStart = {0x1f, 0x8b, 0x08, 0x00};

TEST(CompressionInput, ReadsHexWithSeparatorsAndBase64OnceOrTwice) {
  struct Case {
    std::string text;
    Source source;
    std::vector<std::uint8_t> start;
  };
  for (const Case& c : {
           Case{"1f8b0800", Source::hex, kHelloGzipStart},
           Case{"1F 8B\n08\t00", Source::hex, kHelloGzipStart},
           Case{"1f:8b:08:00", Source::hex, kHelloGzipStart},
           Case{"0x1f 0X8b \\x08\\X00", Source::hex, kHelloGzipStart},
           Case{"H4sIAAAAAAAAA8tIzcnJBwCGphA2BQAAAA==", Source::base64, kHelloGzipStart},
           Case{"H4sIAAAAAAAAA8tIzcnJBwCGphA2BQAAAA", Source::base64, kHelloGzipStart},
           // Kubernetes Secret data: the Base64 of the Base64 of a GZIP stream.
           Case{"SDRzSUFBQUFBQUFBQTh0SXpjbkpCd0NHcGhBMkJRQUFBQT09", Source::base64Twice, kHelloGzipStart},
           // Odd hex length, or a non-hex letter, falls back to Base64.
           Case{"eJzLSM3JyQcABiwCFQ", Source::base64, {0x78, 0x9c, 0xcb, 0x48}},
           Case{"abcd", Source::hex, {0xab, 0xcd}},
       }) {
    auto read = readCompressedText(c.text);
    ASSERT_TRUE(read) << c.text;
    EXPECT_EQ(read.value().source, c.source) << c.text;
    ASSERT_GE(read.value().bytes.size(), c.start.size()) << c.text;
    EXPECT_TRUE(std::equal(c.start.begin(), c.start.end(), read.value().bytes.begin())) << c.text;
  }
}

TEST(CompressionInput, NestedRuleKeepsTheFirstDecodingWhenTheSecondFails) {
  // "H4sI!!!!" is not Base64 itself, so the first decoding stands.
  auto read = readCompressedText("SDRzSSEhISE=");
  ASSERT_TRUE(read);
  EXPECT_EQ(read.value().source, Source::base64);
  EXPECT_EQ(std::string(read.value().bytes.begin(), read.value().bytes.end()), "H4sI!!!!");
  // Exactly "H4sI" (not longer than 4 bytes) is not decoded again.
  auto four = readCompressedText("SDRzSQ==");
  ASSERT_TRUE(four);
  EXPECT_EQ(four.value().source, Source::base64);
}

TEST(CompressionInput, RefusesTextThatIsNeitherHexNorBase64) {
  for (const char* text : {"", "   ", "not base64!", "1f8b?", "\xc3\xa9t\xc3\xa9"}) {
    auto read = readCompressedText(text);
    ASSERT_FALSE(read) << text;
    EXPECT_EQ(read.error().message, kInputMessage);
  }
}

}  // namespace
}  // namespace brambix::compression
