/*
 * Checks JSON string quoting, the JavaScript whitespace set and trims, and UTF-8 conversion
 * against tables the engine wrote. Texts travel as arrays of code units, so lone surrogates
 * survive the file.
 */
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
  loadEngineTable("json_quote.json").forEach([](const auto& row) {
    EXPECT_EQ(js::quoteJsonString(unitsToString(row[0])), unitsToString(row[1]));
  });
}

TEST(JsWhitespace, IsExactlyTheSetTrimRemoves) {
  const auto table = loadEngineTable("whitespace.json");
  std::set<int> engineSet;
  const auto whitespace = table.part("whitespace");
  for (const auto& unit : whitespace.rows()) engineSet.insert(unit.get<int>());
  // Every code unit from 0 to 0xFFFF is tried, so the two sets must match in both directions.
  for (int unit = 0; unit <= 0xFFFF; ++unit) {
    EXPECT_EQ(js::isJsWhitespace(static_cast<char16_t>(unit)), engineSet.count(unit) == 1) << unit;
  }
  // Each row holds the input, then the results of trim, trimStart and trimEnd.
  table.part("trim").forEach([](const auto& row) {
    const std::u16string input = unitsToString(row[0]);
    EXPECT_EQ(std::u16string(js::trimJs(input)), unitsToString(row[1]));
    EXPECT_EQ(std::u16string(js::trimJsStart(input)), unitsToString(row[2]));
    EXPECT_EQ(std::u16string(js::trimJsEnd(input)), unitsToString(row[3]));
  });
}

TEST(Utf8, DecodesLikeTextDecoderAndEncodesLikeTextEncoder) {
  const auto table = loadEngineTable("utf8.json");
  // In a decode row, [0] holds the bytes and [1] holds the code units the engine decoded them to.
  table.part("decode").forEach([](const auto& row) {
    std::string bytes;
    for (const auto& byte : row[0]) bytes.push_back(static_cast<char>(byte.template get<int>()));
    EXPECT_EQ(text::utf8ToUtf16(bytes), unitsToString(row[1]));
  });
  // An encode row is the reverse: [0] holds the code units and [1] holds the expected bytes.
  table.part("encode").forEach([](const auto& row) {
    std::string bytes;
    for (const auto& byte : row[1]) bytes.push_back(static_cast<char>(byte.template get<int>()));
    EXPECT_EQ(text::utf16ToUtf8(unitsToString(row[0])), bytes);
  });
}

}  // namespace
}  // namespace brambix
