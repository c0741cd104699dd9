/*
 * Checks the number routines against tables written by the JavaScript engine: number-to-text,
 * splitting printed text back into digits and exponent, Math.round and toFixed. The shortest
 * digits are also compared with std::to_chars on pseudo-random doubles.
 */
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include <gtest/gtest.h>

#include "core/lib/js/number_to_text.h"
#include "core/lib/js/rounding.h"
#include "core/lib/tests/engine_tables.h"

namespace brambix::js {
namespace {

using testing::doubleFromBits;
using testing::loadEngineTable;

TEST(NumberToText, MatchesTheEngineOnEveryTableCase) {
  const auto table = loadEngineTable("number_to_text.json");
  // The table must hold more than 10,000 rows, so a truncated file fails instead of passing on a
  // few cases.
  ASSERT_GT(table.size(), 10000u);
  table.forEach(
      [](const auto& row) { EXPECT_EQ(numberToJsString(doubleFromBits(row[0])), row[1].template get<std::string>()); });
}

// The digits of what the engine printed, laid out again, give the same text.
TEST(NumberToText, DecimalFromTextReadsEveryFormTheEnginePrints) {
  loadEngineTable("number_to_text.json").forEach([](const auto& row) {
    std::string printed = row[1].template get<std::string>();
    // These texts have no significant digits to lay out again, so they are skipped.
    if (printed == "0" || printed == "NaN" || printed.find("Infinity") != std::string::npos) return;
    // The sign is stripped here because layOutJsNumber takes it as a separate argument.
    const bool negative = printed[0] == '-';
    if (negative) printed.erase(0, 1);
    EXPECT_EQ(layOutJsNumber(negative, decimalFromText(printed)), row[1].template get<std::string>());
  });
  // The trailing zeros are dropped. Digits 25 with exponent -6 mean 0.25 × 10^-6, which is 2.5e-7.
  const ShortestDecimal fromPrintf = decimalFromText("2.50000e-07");
  EXPECT_EQ(fromPrintf.digits, "25");
  EXPECT_EQ(fromPrintf.exponent, -6);
}

// The digits come from one routine natively and in WebAssembly; natively the
// standard library's shortest form is at hand to check it on many doubles.
TEST(NumberToText, ShortestDigitsAgreeWithTheStandardLibrary) {
  // A fixed seed makes every run check the same 200,000 doubles.
  std::uint64_t state = 0x9E3779B97F4A7C15ull;
  for (int i = 0; i < 200000; ++i) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    double value = 0;
    // The random bits are used directly as a double, so every exponent range gets drawn.
    std::memcpy(&value, &state, sizeof value);
    // NaN, the infinities and zero have no digit string to compare, so they are skipped.
    if (!std::isfinite(value) || value == 0) continue;
    char buffer[64];
    // std::to_chars in scientific form without a precision writes the shortest digits that read
    // back to the same double.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific).ptr;
    const ShortestDecimal expected = decimalFromText(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
    const ShortestDecimal actual = shortestDecimal(std::fabs(value));
    // ASSERT stops at the first mismatch instead of reporting thousands of them.
    ASSERT_EQ(actual.digits, expected.digits) << value;
    ASSERT_EQ(actual.exponent, expected.exponent) << value;
  }
}

TEST(MathRound, RoundsHalvesUpAndKeepsNegativeZero) {
  loadEngineTable("math_round.json").forEach([](const auto& row) {
    const double got = mathRound(doubleFromBits(row[0]));
    const double want = doubleFromBits(row[1]);
    // The results are compared as bit patterns so that -0 and +0 count as different.
    std::uint64_t gotBits, wantBits;
    std::memcpy(&gotBits, &got, 8);
    std::memcpy(&wantBits, &want, 8);
    // Any NaN is accepted, because the bit pattern of a NaN need not match.
    if (std::isnan(want)) {
      EXPECT_TRUE(std::isnan(got));
    } else {
      EXPECT_EQ(gotBits, wantBits) << "gave " << got;
    }
  });
}

TEST(ToFixed, MatchesTheEngineIncludingExactBinaryHalves) {
  loadEngineTable("to_fixed.json").forEach([](const auto& row) {
    EXPECT_EQ(toFixed(doubleFromBits(row[0]), row[1].template get<int>()), row[2].template get<std::string>());
  });
  EXPECT_EQ(toFixed(2.5, 0), "3");
  // The double nearest 1.005 lies just below it, so it rounds down to 1.00.
  EXPECT_EQ(toFixed(1.005, 2), "1.00");
  // A negative value that rounds to zero keeps its minus sign.
  EXPECT_EQ(toFixed(-0.0000001, 2), "-0.00");
}

}  // namespace
}  // namespace brambix::js
