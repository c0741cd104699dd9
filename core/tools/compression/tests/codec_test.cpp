/*
 * Tests deflateBytes and inflateLimited directly: a round trip in each format whose output
 * detectFormat recognises, refusal of the wrong format, cut streams, trailing data and empty input
 * as corrupt, and the exact edge of the output limit.
 */
#include "core/tools/compression/zlib_codec.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/tools/compression/texts.h"

namespace brambix::compression {
namespace {

// Views a string's bytes without copying; the string must outlive the span.
std::span<const std::uint8_t> asBytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(CompressionCodec, RoundTripsEachFormatWithItsHeader) {
  const std::string text = "hello hello hello hello";
  for (Format format : {Format::gzip, Format::zlib, Format::raw}) {
    const std::string packed = deflateBytes(asBytes(text), format);
    // For raw this holds only because raw deflate is what detection returns without a header.
    EXPECT_EQ(detectFormat(asBytes(packed)), format);
    const auto unpacked = inflateLimited(asBytes(packed), format, kOutputLimit);
    EXPECT_EQ(unpacked.error, InflateError::none);
    EXPECT_EQ(unpacked.bytes, text);
  }
  // Short text grows by GZIP's 18 bytes of header and trailer.
  EXPECT_GT(deflateBytes(asBytes("hello"), Format::gzip).size(), 18u);
}

TEST(CompressionCodec, RefusesTheWrongFormatCutStreamsAndTrailingData) {
  const std::string gzip = deflateBytes(asBytes("hello"), Format::gzip);
  const std::string zlib = deflateBytes(asBytes("hello"), Format::zlib);
  EXPECT_EQ(inflateLimited(asBytes(zlib), Format::gzip, kOutputLimit).error, InflateError::corrupt);
  // Dropping 3 bytes cuts into GZIP's 8-byte trailer.
  EXPECT_EQ(inflateLimited(asBytes(gzip.substr(0, gzip.size() - 3)), Format::gzip, kOutputLimit).error,
            InflateError::corrupt);
  // A byte after a complete stream is an error, not ignored.
  EXPECT_EQ(inflateLimited(asBytes(zlib + "x"), Format::zlib, kOutputLimit).error, InflateError::corrupt);
  EXPECT_EQ(inflateLimited(asBytes("not deflate at all"), Format::raw, kOutputLimit).error, InflateError::corrupt);
  // Empty input is corrupt, not an empty result.
  EXPECT_EQ(inflateLimited({}, Format::raw, kOutputLimit).error, InflateError::corrupt);
}

TEST(CompressionCodec, TheLimitAllowsExactlyItsSizeAndStopsOneByteLater) {
  // Exactly kOutputLimit bytes pass; one more gives tooLarge with no partial bytes returned.
  const std::string exact(kOutputLimit, 'a');
  const std::string packed = deflateBytes(asBytes(exact), Format::gzip);
  const auto atLimit = inflateLimited(asBytes(packed), Format::gzip, kOutputLimit);
  EXPECT_EQ(atLimit.error, InflateError::none);
  EXPECT_EQ(atLimit.bytes.size(), kOutputLimit);

  const std::string over = deflateBytes(asBytes(exact + "a"), Format::gzip);
  const auto stopped = inflateLimited(asBytes(over), Format::gzip, kOutputLimit);
  EXPECT_EQ(stopped.error, InflateError::tooLarge);
  EXPECT_TRUE(stopped.bytes.empty());
}

}  // namespace
}  // namespace brambix::compression
