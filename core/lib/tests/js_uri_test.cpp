/*
 * Checks encodeUri and decodeUri against the engine under both scopes, and checks where a failure
 * is reported.
 */
#include "core/lib/js/uri.h"

#include <gtest/gtest.h>

#include "core/lib/tests/engine_tables.h"

namespace brambix::js {
namespace {

using testing::loadEngineTable;
using testing::unitsToString;

void checkAgainstEngine(const char* part, UriResult (*run)(std::u16string_view, UriScope)) {
  loadEngineTable("uri.json").part(part).forEach([run](const nlohmann::json& row) {
    const std::u16string input = unitsToString(row["input"]);
    // Each row gives an expected result for the component scope and for the full scope.
    for (const auto& [key, scope] : {std::pair{"component", UriScope::Component}, std::pair{"full", UriScope::Full}}) {
      SCOPED_TRACE(key);
      const UriResult result = run(input, scope);
      // A null expectation means the engine threw, so the result must not be ok.
      if (row[key].is_null()) {
        EXPECT_FALSE(result.ok);
      } else {
        ASSERT_TRUE(result.ok);
        EXPECT_EQ(result.text, unitsToString(row[key]));
      }
    }
  });
}

TEST(JsUri, EncodingMatchesTheEngine) { checkAgainstEngine("encode", &encodeUri); }

TEST(JsUri, DecodingMatchesTheEngine) { checkAgainstEngine("decode", &decodeUri); }

TEST(JsUri, FailuresPointAtTheFault) {
  // A lone high surrogate fails at its own position, 2.
  EXPECT_EQ(encodeUri(u"ab\xD800", UriScope::Component).offset, 2U);
  // C3 needs a continuation byte but 41 is not one, so the failure points at offset 2, where the
  // first escape of the broken sequence starts.
  EXPECT_EQ(decodeUri(u"ok%C3%41", UriScope::Component).offset, 2U);
  // The failure points at the % that starts the incomplete escape.
  EXPECT_EQ(decodeUri(u"100%", UriScope::Full).offset, 3U);
}

}  // namespace
}  // namespace brambix::js
