#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lib/codec/base64.h"

namespace brambix::codec {
namespace {

std::string lenient(std::string_view text) {
  const auto bytes = decodeBase64Lenient(text);
  return {bytes.begin(), bytes.end()};
}

TEST(Base64Lenient, SkipsWhatIsNotDataAndSuppliesPadding) {
  struct Case {
    std::string_view in;
    std::string out;
  };
  const Case cases[] = {
      {"aGVsbG8=", "hello"},
      {"aGVsbG8", "hello"},
      {"aGVs\r\nbG8=\r\n", "hello"},
      {"a G!V*s b\x80G8", "hello"},
      {"aGV=sbG8", "hello"},     // "=" in the middle is skipped, not an end
      {"-_-_", "\xFB\xFF\xBF"},  // URL-safe letters
      {"+/+/", "\xFB\xFF\xBF"},
      {"aGVsbG8hA", "hello!"},  // one character left over carries no byte
      {"", ""},
      {"====", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(lenient(c.in), c.out) << c.in;
}

TEST(Base64Lenient, AgreesWithTheStrictDecoderOnWellFormedText) {
  std::string text;
  for (int i = 0; i < 1000; ++i) text += static_cast<char>((i * 37) % 256);
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  std::string wrapped;
  const std::string encoded = encodeBase64(bytes);
  for (std::size_t at = 0; at < encoded.size(); at += 76) wrapped += encoded.substr(at, 76) + "\r\n";
  EXPECT_EQ(lenient(wrapped), text);
  EXPECT_EQ(lenient(encoded.substr(0, encoded.size() - 2)), text.substr(0, text.size()));
}

}  // namespace
}  // namespace brambix::codec
