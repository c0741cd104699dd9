/*
 * Checks the URL codec two ways. The first is against a shared JSON table of encode and decode
 * rows and the two messages. The second is through the url command, comparing output, exit status
 * and error text. Each table row gives text, scope and plus, and then either the expected text
 * under "encoded" or "decoded" or an "error" message.
 */
#include "core/tools/url-encoder/url_codec.h"

#include <gtest/gtest.h>

#include "cli/tests/run_command.h"
#include "core/lib/tests/twin_table.h"

namespace brambix::url_encoder {
namespace {

using js::UriScope;

// ui/tools/url-encoder/urlCodec.test.ts runs the same table against the engine's own functions.
TEST(UrlEncoderCodec, AgreesWithTheViewsTable) {
  using testing::twinText;
  const auto table = testing::loadTwinTable("core/tools/url-encoder/url_codec.twin.json");
  const auto messages = table.rows()["messages"];
  EXPECT_EQ(messages["unpairedSurrogate"].get<std::string>(), kUnpairedSurrogate);
  EXPECT_EQ(messages["invalidPercent"].get<std::string>(), kInvalidPercent);
  // A row with an "error" key must fail with exactly that message. Any other row must succeed, and
  // its expected text is read from `key`, which is "encoded" for encode rows and "decoded" for
  // decode rows.
  const auto check = [](const nlohmann::json& row, const Result<std::u16string>& result, const char* key) {
    if (row.contains("error")) {
      ASSERT_FALSE(result);
      EXPECT_EQ(result.error().message, row["error"].get<std::string>());
    } else {
      ASSERT_TRUE(result) << result.error().message;
      EXPECT_EQ(result.value(), twinText(row[key]));
    }
  };
  // Any scope value other than "full" is read as component scope.
  const auto scopeOf = [](const nlohmann::json& row) {
    return row["scope"] == "full" ? UriScope::Full : UriScope::Component;
  };
  table.part("encode").forEach([&](const nlohmann::json& row) {
    check(row, encodeUrlText(twinText(row["text"]), scopeOf(row), row["plus"].get<bool>()), "encoded");
  });
  table.part("decode").forEach([&](const nlohmann::json& row) {
    check(row, decodeUrlText(twinText(row["text"]), scopeOf(row), row["plus"].get<bool>()), "decoded");
  });
}

TEST(UrlEncoderCommand, EncodesAndDecodesFilesAndPipes) {
  using cli::testing::run;
  EXPECT_EQ(run({"url", "encode"}, "a b/é").out, "a%20b%2F%C3%A9\n");
  EXPECT_EQ(run({"url", "encode", "--plus"}, "a b").out, "a+b\n");
  // Full scope keeps : / ? = and # as they are and escapes only the space.
  EXPECT_EQ(run({"url", "encode", "--full"}, "https://x.test/a b?q=1#f").out, "https://x.test/a%20b?q=1#f\n");
  // Decode writes no trailing newline, unlike encode, so the decoded text comes out exactly.
  EXPECT_EQ(run({"url", "decode", "--plus"}, "a+b%21").out, "a b!");
  // "100%" ends with a % that has no two hex digits after it, so decode fails with status 1 and
  // the message plus a newline on stderr.
  const auto bad = run({"url", "decode"}, "100%");
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.err, std::string(kInvalidPercent) + "\n");
  // --full together with --plus is a usage error with status 2, refused before any input is read.
  EXPECT_EQ(run({"url", "decode", "--full", "--plus"}, "x").status, 2);
}

}  // namespace
}  // namespace brambix::url_encoder
