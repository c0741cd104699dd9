#include <set>

#include <gtest/gtest.h>

#include "core/lib/js/json_quote.h"
#include "core/lib/js/whitespace.h"
#include "core/lib/tests/engine_tables.h"
#include "core/lib/text/utf16.h"

namespace brambix {
namespace {

using testing::loadEngineTable;
using testing::unitsToString;

TEST(JsonQuote, WritesWhatJsonStringifyWrites) {
  for (const auto& row : loadEngineTable("json_quote.json")) {
    EXPECT_EQ(js::quoteJsonString(unitsToString(row[0])), unitsToString(row[1])) << row[0];
  }
}

TEST(JsWhitespace, IsExactlyTheSetTrimRemoves) {
  const auto table = loadEngineTable("whitespace.json");
  std::set<int> engineSet;
  for (const auto& unit : table["whitespace"]) engineSet.insert(unit.get<int>());
  for (int unit = 0; unit <= 0xFFFF; ++unit) {
    EXPECT_EQ(js::isJsWhitespace(static_cast<char16_t>(unit)), engineSet.count(unit) == 1) << unit;
  }
  for (const auto& row : table["trim"]) {
    const std::u16string input = unitsToString(row[0]);
    EXPECT_EQ(std::u16string(js::trimJs(input)), unitsToString(row[1]));
    EXPECT_EQ(std::u16string(js::trimJsStart(input)), unitsToString(row[2]));
    EXPECT_EQ(std::u16string(js::trimJsEnd(input)), unitsToString(row[3]));
  }
}

TEST(Utf8, DecodesLikeTextDecoderAndEncodesLikeTextEncoder) {
  const auto table = loadEngineTable("utf8.json");
  for (const auto& row : table["decode"]) {
    std::string bytes;
    for (const auto& byte : row[0]) bytes.push_back(static_cast<char>(byte.get<int>()));
    EXPECT_EQ(text::utf8ToUtf16(bytes), unitsToString(row[1])) << row[0];
  }
  for (const auto& row : table["encode"]) {
    std::string bytes;
    for (const auto& byte : row[1]) bytes.push_back(static_cast<char>(byte.get<int>()));
    EXPECT_EQ(text::utf16ToUtf8(unitsToString(row[0])), bytes) << row[0];
  }
}

}  // namespace
}  // namespace brambix
