#include <gtest/gtest.h>

#include "core/lib/js/json_quote_utf8.h"
#include "core/lib/json/surrogate_utf8.h"
#include "core/lib/tests/engine_tables.h"

namespace brambix::json {
namespace {

// The engine's own JSON.stringify table, carried over to UTF-8 that keeps lone surrogates.
TEST(JsonQuoteUtf8, WritesWhatJsonStringifyWrites) {
  brambix::testing::loadEngineTable("json_quote.json").forEach([](const auto& row) {
    const std::string input = utf16ToSurrogateUtf8(brambix::testing::unitsToString(row[0]));
    const std::string expected = utf16ToSurrogateUtf8(brambix::testing::unitsToString(row[1]));
    EXPECT_EQ(js::quoteJsonStringUtf8(input), expected);
  });
}

TEST(JsonQuoteUtf8, JoinsASurrogatePairWrittenAsTwoSequences) {
  // D83D and DE00 each as three bytes: one character, as in a UTF-16 string.
  EXPECT_EQ(js::quoteJsonStringUtf8("\xED\xA0\xBD\xED\xB8\x80"), "\"\xF0\x9F\x98\x80\"");
  // U+D7FF, the last character before the surrogates, is ordinary text.
  EXPECT_EQ(js::quoteJsonStringUtf8("\xED\x9F\xBF"), "\"\xED\x9F\xBF\"");
  // A sequence cut short at the end stays as it is.
  EXPECT_EQ(js::quoteJsonStringUtf8("a\xED\xA0"), "\"a\xED\xA0\"");
}

TEST(SurrogateUtf8, KeepsLoneSurrogatesBothWays) {
  const std::u16string units =
      u"a\xD800"
      u"b\xDC00\xD83D\xDE00\xE9";
  const std::string bytes = utf16ToSurrogateUtf8(units);
  EXPECT_EQ(bytes,
            "a\xED\xA0\x80"
            "b\xED\xB0\x80\xF0\x9F\x98\x80\xC3\xA9");
  EXPECT_EQ(surrogateUtf8ToUtf16(bytes), units);
  EXPECT_EQ(surrogateUtf8ToUtf16("\xFF"
                                 "a\xC3"),
            u"\xFFFD"
            u"a\xFFFD");
}

}  // namespace
}  // namespace brambix::json
