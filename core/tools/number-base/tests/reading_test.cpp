/*
 * Table-driven tests of readNumber. Each Case pairs input text and an input base with either the
 * expected decimal value or the exact error message, and check picks which one by whether reading
 * succeeded. The groups cover prefixes and separators, the 4096-bit limit, expression precedence
 * and errors, Roman numerals, and the sentence naming each source.
 */
#include "core/tools/number-base/reading.h"

#include <gtest/gtest.h>

#include "core/lib/text/utf16.h"
#include "core/tools/number-base/messages.h"

namespace brambix::number_base {
namespace {

using Kind = InputBase::Kind;
// Auto's base field is never read, because literalBase gives a base only for Fixed.
constexpr InputBase kAuto{Kind::Auto, 10};
InputBase fixed(int base) { return {Kind::Fixed, base}; }

struct Case {
  const char* text;
  InputBase input;
  const char* expected;  // decimal value, or the message
};

void check(const Case& c, int width = 32) {
  auto result = readNumber(text::utf8ToUtf16(c.text), c.input, width);
  SCOPED_TRACE(c.text);
  // One expected string serves both outcomes: a success is compared as decimal text, a failure as
  // its message.
  if (result) {
    EXPECT_EQ(result.value().value.toString(10), c.expected);
  } else {
    EXPECT_EQ(result.error().message, c.expected);
  }
}

TEST(NumberBaseLiteral, PrefixesSeparatorsAndTheAutoHexRule) {
  // Auto reads "ff" as hex but reports "12g" as a base 10 digit error. A space or underscore only
  // separates digits, so "1111 0000" is decimal in Auto and 240 in base 2.
  const Case cases[] = {
      {"255", kAuto, "255"},
      {"0xFF", kAuto, "255"},
      {"ff", kAuto, "255"},
      {"0b11111111", kAuto, "255"},
      {"0o377", kAuto, "255"},
      {"0XfF", kAuto, "255"},
      {"1_000_000", kAuto, "1000000"},
      {"1111 0000", kAuto, "11110000"},
      {"1111 0000", fixed(2), "240"},
      {"-0x10", kAuto, "-16"},
      {"+42", kAuto, "42"},
      {"0b1", fixed(16), "177"},  // not a prefix in Hex mode: the hex number B1
      {"0x1F", fixed(16), "31"},
      {"zz", fixed(36), "1295"},
      {"12", fixed(3), "5"},
      {"  ", kAuto, kEnterNumber},
      {"-", kAuto, kEnterNumber},
      {"0x", kAuto, kEnterDigits},
      {"-0b_", kAuto, kEnterDigits},
      {"12g", kAuto, "\"g\" is not a valid base 10 digit."},
      {"102", fixed(2), "\"2\" is not a valid base 2 digit."},
      {"0x1G", kAuto, "\"G\" is not a valid base 16 digit."},
      {"12é", kAuto, "\"é\" is not a valid base 10 digit."},
      {"1😀", kAuto, "\"😀\" is not a valid base 10 digit."},
  };
  for (const auto& c : cases) check(c);
}

TEST(NumberBaseLiteral, LiteralsPast4096BitsAreRefused) {
  // 1024 hex F digits make exactly 4096 bits, the largest accepted. "0x1" followed by 1024 zeros
  // needs 4097 bits and is refused, and so is a 200000-digit decimal.
  const std::string largest = "0x" + std::string(1024, 'F');
  auto fits = readNumber(text::utf8ToUtf16(largest), kAuto, 32);
  ASSERT_TRUE(fits);
  EXPECT_EQ(fits.value().value.bitLength(), 4096U);
  for (const std::string& text : {"0x1" + std::string(1024, '0'), std::string(200000, '7')}) {
    auto refused = readNumber(text::utf8ToUtf16(text), kAuto, 32);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().message, kTooLargeNumbers);
  }
}

// "1 | 2 ^ 3 & 6" is 1 | (2 ^ (3 & 6)) = 1 | 0 = 1. "1 + 2 << 3" is 3 << 3 = 24. At 32 bits, "-1
// >>> 28" shifts 0xFFFFFFFF and leaves 15.
TEST(NumberBaseExpression, PrecedenceAssociativityAndOperators) {
  const Case cases[] = {
      {"(1 << 8) - 1", kAuto, "255"},
      {"0xff + 0b1010 * 3", kAuto, "285"},
      {"1 | 2 ^ 3 & 6", kAuto, "1"},  // | below ^ below &
      {"1 + 2 << 3", kAuto, "24"},    // shifts below + and -
      {"10 - 4 - 3", kAuto, "3"},     // left-associative
      {"100 / 10 / 5", kAuto, "2"},
      {"2 ** 3 ** 2", kAuto, "512"},  // right-associative
      {"-7 / 2", kAuto, "-3"},        // toward zero
      {"-7 % 2", kAuto, "-1"},        // the dividend's sign
      {"7 % -2", kAuto, "1"},
      {"~0", kAuto, "-1"},
      {"-(2 ** 2)", kAuto, "-4"},
      {"(-2) ** 2", kAuto, "4"},
      {"2 ** -(1)", kAuto, kNegativeExponent},
      {"-5 & 0xff", kAuto, "251"},
      {"-16 >> 2", kAuto, "-4"},
      {"-1 >> 100", kAuto, "-1"},
      {"1 << -1", kAuto, "0"},  // a negative count shifts the other way
      {"8 >> -1", kAuto, "16"},
      {"-1 >>> 28", kAuto, "15"},
      {"ff + 1", fixed(16), "256"},
      {"--5", kAuto, "5"},
      {"1_0 + 0", kAuto, "10"},
  };
  for (const auto& c : cases) check(c);
  // At 8 bits -1 is 0xFF, so a zero shift gives 255. At 64 bits a shift of 60 leaves four ones,
  // which is 15.
  check({"-1 >>> 0", kAuto, "255"}, 8);
  check({"-1 >>> 60", kAuto, "15"}, 64);
}

// Shift counts past 4096 in either direction get kShiftCount. 1 << 4096 (4097 bits) and 8 >> -4094
// (8 << 4094, 4098 bits) get kTooLargeShift instead.
TEST(NumberBaseExpression, MessagesInReadingOrder) {
  const Case cases[] = {
      {"2 ** -1", kAuto, kNegativeExponent},
      {"1 / 0", kAuto, kDivisionByZero},
      {"1 % 0", kAuto, kDivisionByZero},
      {"-2 ** 2", kAuto, "Add parentheses around the \"-\" and its operand, or around the \"**\"."},
      {"~2 ** 2", kAuto, "Add parentheses around the \"~\" and its operand, or around the \"**\"."},
      {"(1 + 2", kAuto, kMissingClose},
      {"1 + 2)", kAuto, kExtraClose},
      {"1.5", kAuto, kDecimalPoint},
      {"1 + 2.", kAuto, kDecimalPoint},
      {"1 +", kAuto, kIncomplete},
      {"()", kAuto, "Unexpected \")\"."},
      {"1 2 +", kAuto, "Unexpected \"2\"."},
      {"(1 2)", kAuto, "Unexpected \"2\"."},
      {"1 + $", kAuto, "\"$\" is not a valid operator."},
      {"1 / 0 + (2", kAuto, kDivisionByZero},  // evaluated as read, before the end is seen
      {"1 + 2 ** -1 + (", kAuto, kNegativeExponent},
      {"1 + 12 * 2", fixed(2), "\"2\" is not a valid base 2 digit."},
      {"1 << 4097", kAuto, kShiftCount},
      {"1 >> -4097", kAuto, kShiftCount},
      {"1 << 4096", kAuto, kTooLargeShift},
      {"8 >> -4094", kAuto, kTooLargeShift},
      {"1 >>> -1", kAuto, kUnsignedShiftCount},
  };
  for (const auto& c : cases) check(c);
}

// 1 << 4095 is exactly 4096 bits and passes, and any doubling crosses the limit. 2 ** 4096 passes
// the exponent check but is refused for its 4097-bit result.
TEST(NumberBaseExpression, The4096BitBoundariesOfPowersAndShifts) {
  const Case cases[] = {
      {"1 << 4095", kAuto, nullptr},
      {"2 ** 4095", kAuto, nullptr},
      {"(1 << 4095) * -1", kAuto, nullptr},
      {"2 ** 4096", kAuto, kTooLargeNumbers},  // passes the pre-check, then 4097 bits
      {"3 ** 4097", kAuto, kTooLargeExponent},
      {"2 ** 4097", kAuto, kTooLargeExponent},
      {"(1 << 4095) * 2", kAuto, kTooLargeNumbers},
      {"(1 << 4095) + (1 << 4095)", kAuto, kTooLargeNumbers},
  };
  for (const auto& c : cases) {
    auto result = readNumber(text::utf8ToUtf16(c.text), c.input, 32);
    SCOPED_TRACE(c.text);
    if (c.expected) {
      ASSERT_FALSE(result);
      EXPECT_EQ(result.error().message, c.expected);
    } else {
      ASSERT_TRUE(result);
      EXPECT_EQ(result.value().value.bitLength(), 4096U);
    }
  }
  // Huge exponents of 0, 1 and -1 are answered at once, without the size check.
  const std::string huge = std::string(1200, '9');
  check({("1 ** " + huge).c_str(), kAuto, "1"});
  check({("(-1) ** " + huge).c_str(), kAuto, "-1"});
  // huge ends in 9 and is odd, so huge + 1 is even and gives 1.
  check({("(-1) ** (" + huge + " + 1)").c_str(), kAuto, "1"});
  check({("0 ** " + huge).c_str(), kAuto, "0"});
  check({"0 ** 0", kAuto, "1"});
  check({("2 ** " + huge).c_str(), kAuto, kTooLargeExponent});
}

TEST(NumberBaseExpression, DeepNestingIsRefusedWithAPosition) {
  // 900 levels nest fine. At 100000 levels the reader stops with kTooDeep at column kMaxNesting +
  // 1.
  const std::string fine = std::string(900, '(') + "1" + std::string(900, ')');
  check({fine.c_str(), kAuto, "1"});
  const std::string deep = std::string(100000, '(') + "1" + std::string(100000, ')');
  auto result = readNumber(text::utf8ToUtf16(deep), kAuto, 32);
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().message, kTooDeep);
  ASSERT_TRUE(result.error().position);
  EXPECT_EQ(result.error().position->column, kMaxNesting + 1);
  // Unary signs count as nesting too, so 5000 minus signs hit the same limit.
  auto signs = readNumber(text::utf8ToUtf16(std::string(5000, '-') + "1"), kAuto, 32);
  ASSERT_FALSE(signs);
  EXPECT_EQ(signs.error().message, kTooDeep);
}

// The message quotes the trimmed text in the case it was typed, as with " ic ".
TEST(NumberBaseRoman, StandardFormsOnly) {
  constexpr InputBase roman{Kind::Roman, 10};
  const Case cases[] = {
      {"mcmxciv", roman, "1994"},
      {" MMMCMXCIX ", roman, "3999"},
      {"IV", roman, "4"},
      {"", roman, kEnterRoman},
      {"IIII", roman,
       "\"IIII\" is not a valid Roman numeral. Use the standard form from I to MMMCMXCIX, such as IV for 4."},
      {"VX", roman,
       "\"VX\" is not a valid Roman numeral. Use the standard form from I to MMMCMXCIX, such as IV for 4."},
      {" ic ", roman,
       "\"ic\" is not a valid Roman numeral. Use the standard form from I to MMMCMXCIX, such as IV for 4."},
      {"MMMM", roman,
       "\"MMMM\" is not a valid Roman numeral. Use the standard form from I to MMMCMXCIX, such as IV for 4."},
      {"12", roman,
       "\"12\" is not a valid Roman numeral. Use the standard form from I to MMMCMXCIX, such as IV for 4."},
  };
  for (const auto& c : cases) check(c);
}

TEST(NumberBaseReading, SentencesNameTheSource) {
  const struct {
    const char* text;
    InputBase input;
    const char* sentence;
  } cases[] = {
      {"0b101", kAuto, "Read as binary."},
      {"0o7", kAuto, "Read as octal."},
      {"12", kAuto, "Read as decimal."},
      {"ff", kAuto, "Read as hexadecimal."},
      {"zz", fixed(36), "Read as base 36."},
      {"1 + 1", kAuto, "Read as an expression."},
      {"X", {Kind::Roman, 10}, "Read as a Roman numeral."},
  };
  // Every text here must read. The sentence depends on the source first, and then on a literal's
  // base.
  for (const auto& c : cases) {
    auto result = readNumber(text::utf8ToUtf16(c.text), c.input, 32);
    ASSERT_TRUE(result) << c.text;
    EXPECT_EQ(readSentence(result.value()), c.sentence);
  }
}

}  // namespace
}  // namespace brambix::number_base
