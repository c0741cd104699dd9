/*
 * Tests that the lenient reader keeps numbers a double cannot hold exactly, and that the number
 * helpers convert correctly. Table cases go through readOutcome and compare the compact JSON, the
 * large-number count and the notice. A separate test inspects the document's value kinds directly.
 * jsonNumberToDouble is checked at hard rounding cases and then bit for bit against std::strtod
 * over random inputs, and radixToDecimal is checked on digit strings longer than 64 bits.
 */
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "core/lib/json/number_text.h"
#include "core/lib/json/tests/reader_test_support.h"

namespace brambix::json {
namespace {

using testing::readOutcome;

// One table row: the input text, its expected compact JSON, the expected large-number count, and
// whether the reader should report a rewrite.
struct NumberCase {
  const char* input;
  const char* json;
  std::uint32_t largeNumbers;
  bool rewritten;  // counted as a number in non-JSON form
};

TEST(ReadLenientJson, KeepsLargeAndOutOfRangeNumbersExact) {
  const NumberCase cases[] = {
      {"12345678901234567890", "12345678901234567890", 1, false},
      {"9007199254740991", "9007199254740991", 0, false},
      {"9007199254740992", "9007199254740992", 1, false},
      {"-9007199254740993", "-9007199254740993", 1, false},
      {"[1e999, -1E999, 1e-999]", "[1e999,-1E999,0]", 2, false},
      {"+.5e999", "0.5e999", 1, true},
      {"0xFFFFFFFFFFFFFFFFFFFF", "1208925819614629174706175", 1, true},
      {"-0x1FFFFFFFFFFFFF", "-9007199254740991", 0, true},
      {"1_000_000_000_000_000_000_000", "1000000000000000000000", 1, true},
      {"123456789012345678901n", "123456789012345678901", 1, true},
      // Fractions that merely lose precision are ordinary doubles.
      {"12345678901234567.5", "12345678901234568", 0, false},
      {"0.30000000000000004", "0.30000000000000004", 0, false},
      {"-0", "0", 0, false},
  };
  for (const NumberCase& c : cases) {
    const auto outcome = readOutcome(c.input);
    ASSERT_TRUE(outcome.ok) << c.input << " -> " << outcome;
    EXPECT_EQ(outcome.json, c.json) << c.input;
    EXPECT_EQ(outcome.largeNumbers, c.largeNumbers) << c.input;
    // Only rewritten cases expect the rewrite notice; every other case must produce an empty
    // notice, so an unexpected repair also fails.
    EXPECT_EQ(outcome.notice, c.rewritten ? "Repaired: rewrote 1 number in JSON form." : "") << c.input;
  }
}

TEST(ReadLenientJson, KeepsTheKindsOfNumbers) {
  const auto result = readLenientJson("[12345678901234567890, 1.5, 1e400, 9007199254740991]");
  ASSERT_TRUE(result.ok());
  const Document& document = result.value().document;
  const auto items = document.items(document.root());
  // The first item is past 2^53, so it keeps its text while still carrying a nearest double; 2^53
  // - 1 in the last item stays an ordinary Number.
  EXPECT_EQ(document.kind(items[0]), Kind::ExactNumber);
  EXPECT_EQ(document.text(items[0]), "12345678901234567890");
  EXPECT_EQ(document.number(items[0]), 12345678901234567890.0);
  EXPECT_EQ(document.kind(items[1]), Kind::Number);
  EXPECT_EQ(document.kind(items[2]), Kind::ExactNumber);
  // 1e400 overflows a double, so its number is infinity, while its kind marks that the text holds
  // the real value.
  EXPECT_TRUE(std::isinf(document.number(items[2])));
  EXPECT_EQ(document.kind(items[3]), Kind::Number);
  EXPECT_EQ(document.number(items[3]), 9007199254740991.0);
}

TEST(JsonNumberToDouble, RoundsCorrectlyAtTheHardCases) {
  EXPECT_EQ(jsonNumberToDouble("2.2250738585072011e-308"), 2.2250738585072011e-308);
  EXPECT_EQ(jsonNumberToDouble("4.9406564584124654e-324"), 4.9406564584124654e-324);
  EXPECT_EQ(jsonNumberToDouble("9007199254740993"), 9007199254740992.0);  // ties to even
  EXPECT_EQ(jsonNumberToDouble("1.7976931348623158e308"), 1.7976931348623157e308);
  EXPECT_TRUE(std::isinf(jsonNumberToDouble("1.7976931348623159e308")));
  EXPECT_EQ(jsonNumberToDouble("0.1"), 0.1);
  EXPECT_EQ(jsonNumberToDouble("123.456e-2"), 1.23456);
  EXPECT_EQ(jsonNumberToDouble("1e23"), 1e23);  // beyond the exact powers of ten
  EXPECT_TRUE(std::signbit(jsonNumberToDouble("-0.0")));
}

TEST(JsonNumberToDouble, AgreesWithTheLibraryAcrossTheWholeRange) {
  // Random significands of 1 to 19 digits (and some longer) at every decimal
  // exponent a double can reach, written with and without a point.
  std::uint64_t state = 0x9E3779B97F4A7C15ull;
  // An xorshift generator with a fixed seed, so every run checks the same inputs and a failing
  // text can be reproduced.
  auto next = [&state]() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  int checked = 0;
  for (int q = -360; q <= 330; ++q) {
    for (int round = 0; round < 300; ++round) {
      // next() % 22 gives 0 to 21, so lengths run from 1 to 22 digits.
      const int digits = 1 + static_cast<int>(next() % 22);
      std::string text = next() % 2 ? "-" : "";
      for (int k = 0; k < digits; ++k) text += static_cast<char>('0' + next() % 10);
      // The point goes before the last digits/2 digits: "-12345" (5 digits, size 6) becomes
      // "-123.45".
      if (round % 3 == 0 && digits > 1) text.insert(text.size() - static_cast<std::size_t>(digits) / 2, 1, '.');
      text += 'e';
      text += std::to_string(q);
      const double expected = std::strtod(text.c_str(), nullptr);
      const double actual = jsonNumberToDouble(text);
      // Comparing bit patterns rather than values also catches a wrong sign on zero, since -0.0 ==
      // 0.0 as doubles.
      ASSERT_EQ(std::bit_cast<std::uint64_t>(actual), std::bit_cast<std::uint64_t>(expected)) << text;
      ++checked;
    }
  }
  // 691 exponents times 300 rounds is 207,300 checks, so this confirms that the loops really ran.
  EXPECT_GT(checked, 200000);
}

TEST(RadixToDecimal, ConvertsDigitsOfAnyLength) {
  EXPECT_EQ(radixToDecimal("0", 16), "0");
  EXPECT_EQ(radixToDecimal("000ff", 16), "255");
  EXPECT_EQ(radixToDecimal("777", 8), "511");
  EXPECT_EQ(radixToDecimal("1011", 2), "11");
  // 16^16 is 2^64, one more than the 64 binary ones below, so both sides of the 64-bit limit are
  // covered.
  EXPECT_EQ(radixToDecimal("10000000000000000", 16), "18446744073709551616");
  EXPECT_EQ(radixToDecimal(std::string(64, '1'), 2), "18446744073709551615");
  // 2^200, written in octal as 4 followed by 66 zeros.
  EXPECT_EQ(radixToDecimal("4" + std::string(66, '0'), 8),
            "1606938044258990275541962092341162602522202993782792835301376");
}

}  // namespace
}  // namespace brambix::json
