/*
 * Tests the lenient Base64 decoder against a shared table of text and expected bytes. It also
 * decodes the strict encoder's output after line wrapping and after its padding is removed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lib/codec/base64.h"
#include "core/lib/codec/hex.h"
#include "core/lib/tests/twin_table.h"

namespace brambix::codec {
namespace {

std::string lenient(std::string_view text) {
  const auto bytes = decodeBase64Lenient(text);
  return {bytes.begin(), bytes.end()};
}

// The interface decodes B-encoded words with its own copy (ui/lib/mail/headers.ts),
// which runs the same table.
TEST(Base64Lenient, SkipsWhatIsNotDataAndSuppliesPadding) {
  testing::loadTwinTable("core/lib/codec/tests/base64_lenient.twin.json")
      .part("decodes")
      .forEach([](const nlohmann::json& row) {
        // The decoded bytes are compared as lower-case hex, so each row's expected bytes are
        // written that way.
        EXPECT_EQ(encodeHex(decodeBase64Lenient(row["text"].get<std::string>())), row["bytes"].get<std::string>());
      });
}

TEST(Base64Lenient, AgreesWithTheStrictDecoderOnWellFormedText) {
  std::string text;
  // 37 is odd, so (i * 37) % 256 passes through all 256 byte values in the first 256 steps.
  for (int i = 0; i < 1000; ++i) text += static_cast<char>((i * 37) % 256);
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  std::string wrapped;
  const std::string encoded = encodeBase64(bytes);
  for (std::size_t at = 0; at < encoded.size(); at += 76) wrapped += encoded.substr(at, 76) + "\r\n";
  EXPECT_EQ(lenient(wrapped), text);
  // 1000 bytes encode to 1336 characters ending in two padding characters; the decoder must
  // rebuild all 1000 bytes from the first 1334.
  EXPECT_EQ(lenient(encoded.substr(0, encoded.size() - 2)), text.substr(0, text.size()));
}

}  // namespace
}  // namespace brambix::codec
