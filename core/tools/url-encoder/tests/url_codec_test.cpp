#include "core/tools/url-encoder/url_codec.h"

#include <gtest/gtest.h>

#include "cli/tests/run_command.h"

namespace brambix::url_encoder {
namespace {

using js::UriScope;

TEST(UrlEncoderCodec, ScopesAndSpacesAsPlus) {
  EXPECT_EQ(encodeUrlText(u"Hello World! @#$", UriScope::Component, false).value(), u"Hello%20World!%20%40%23%24");
  EXPECT_EQ(encodeUrlText(u"Hello World! @#$", UriScope::Component, true).value(), u"Hello+World!+%40%23%24");
  EXPECT_EQ(encodeUrlText(u"Hello World! @#$", UriScope::Full, false).value(), u"Hello%20World!%20@#$");
  EXPECT_EQ(encodeUrlText(u"50%20off", UriScope::Component, true).value(), u"50%2520off");
  EXPECT_EQ(decodeUrlText(u"a+b", UriScope::Component, false).value(), u"a+b");
  EXPECT_EQ(decodeUrlText(u"a+b", UriScope::Component, true).value(), u"a b");
  EXPECT_EQ(decodeUrlText(u"%2F%20", UriScope::Full, false).value(), u"%2F ");
}

TEST(UrlEncoderCodec, FailuresGiveTheToolsMessages) {
  for (std::u16string_view text : {u"%E0%A4%A", u"100%", u"%C0%AF", u"%ED%A0%80"}) {
    auto decoded = decodeUrlText(text, UriScope::Component, false);
    ASSERT_FALSE(decoded);
    EXPECT_EQ(decoded.error().message, kInvalidPercent);
  }
  auto encoded = encodeUrlText(u"a\xD800", UriScope::Full, false);
  ASSERT_FALSE(encoded);
  EXPECT_EQ(encoded.error().message, kUnpairedSurrogate);
}

TEST(UrlEncoderCommand, EncodesAndDecodesFilesAndPipes) {
  using cli::testing::run;
  EXPECT_EQ(run({"url", "encode"}, "a b/é").out, "a%20b%2F%C3%A9\n");
  EXPECT_EQ(run({"url", "encode", "--plus"}, "a b").out, "a+b\n");
  EXPECT_EQ(run({"url", "encode", "--full"}, "https://x.test/a b?q=1#f").out, "https://x.test/a%20b?q=1#f\n");
  EXPECT_EQ(run({"url", "decode", "--plus"}, "a+b%21").out, "a b!");
  const auto bad = run({"url", "decode"}, "100%");
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.err, std::string(kInvalidPercent) + "\n");
  EXPECT_EQ(run({"url", "decode", "--full", "--plus"}, "x").status, 2);
}

}  // namespace
}  // namespace brambix::url_encoder
