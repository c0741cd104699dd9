/*
 * Tests buildReport, grouping, the fixed-width rows and flipInputBit by rendering rows as "label:
 * shown" lines and comparing exact strings. report always asks for a Base 36 row and reads in Auto
 * mode unless told otherwise.
 */
#include "core/tools/number-base/report.h"

#include <gtest/gtest.h>

#include "core/lib/text/utf16.h"

namespace brambix::number_base {
namespace {

using Kind = InputBase::Kind;
constexpr InputBase kAuto{Kind::Auto, 10};

// A failed build is flagged but still returns an empty Report, so the later checks fail instead of
// crashing.
Report report(const char* text, int width, bool group = false, InputBase input = kAuto) {
  auto built = buildReport(text::utf8ToUtf16(text), {input, 36, width, group});
  EXPECT_TRUE(built) << text;
  return built ? built.value() : Report{};
}

std::string shown(const std::vector<Row>& rows) {
  std::string out;
  for (const auto& row : rows) out += row.label + ": " + row.shown + "\n";
  return out;
}

TEST(NumberBaseReport, ConverterRowsWithGroupingAndRoman) {
  // 1994 is 11111001010 in binary, which groups from the right as 111 1100 1010. In octal it is
  // 3712, which groups as 3 712.
  EXPECT_EQ(shown(report("1994", 32, true).rows),
            "Binary: 111 1100 1010\nOctal: 3 712\nDecimal: 1 994\nHexadecimal: 7CA\nBase 36: 1JE\nRoman: MCMXCIV\n");
  const Report negative = report("-0x10", 8);
  EXPECT_EQ(shown(negative.rows),
            "Binary: -10000\nOctal: -20\nDecimal: -16\nHexadecimal: -10\nBase 36: -G\n"
            "Roman: No Roman numeral (1 to 3999 only).\n");
  EXPECT_EQ(negative.rows.back().digits, "");  // nothing to copy
  // Copying takes the digits without the grouping spaces.
  EXPECT_EQ(report("-1234567", 32, true).rows[2].digits, "-1234567");
  EXPECT_EQ(report("-1234567", 32, true).rows[2].shown, "-1 234 567");
  EXPECT_EQ(report("4000", 32).rows.back().shown, "No Roman numeral (1 to 3999 only).");
}

TEST(NumberBaseReport, FixedWidthRowsAndBits) {
  const Report negative = report("-0x10", 8);
  ASSERT_TRUE(negative.fixed);
  // -16 at 8 bits is the pattern 11110000, which is unsigned 240 with set bits 4 through 7.
  EXPECT_EQ(shown(negative.fixedRows), "Signed: -16\nUnsigned: 240\nHex (8-bit): F0\nBinary (8-bit): 11110000\n");
  EXPECT_EQ(negative.fixed->setBitsSentence(), "Set bits: 4. Highest set bit: 7. Lowest set bit: 4.");

  const Report allOnes = report("0xFFFFFFFF", 32);
  EXPECT_EQ(allOnes.fixedRows[0].shown, "-1");
  EXPECT_EQ(allOnes.fixedRows[1].shown, "4294967295");
  // 0xFFFFFFFF is above 2^16 - 1, so fixed and fixedRows stay empty.
  EXPECT_FALSE(report("0xFFFFFFFF", 16).fixed);
  EXPECT_EQ(doesNotFit(16), "The number does not fit in 16 bits.");

  const Report swapped = report("0x12345678", 32, true);
  // The byte-swapped row is never grouped, but the Hex row is.
  EXPECT_EQ(swapped.byteSwapped.shown, "78563412");
  EXPECT_EQ(swapped.fixedRows[2].shown, "1234 5678");
  EXPECT_EQ(report("0", 16).fixed->setBitsSentence(), "Set bits: 0. Highest set bit: none. Lowest set bit: none.");
  EXPECT_EQ(report("0x0102", 16).fixed->byteSwappedHex(), "0201");

  // The edges of "fits": -2^(w-1) <= value < 2^w, at 64 bits too.
  EXPECT_TRUE(report("-128", 8).fixed);
  EXPECT_FALSE(report("-129", 8).fixed);
  EXPECT_TRUE(report("255", 8).fixed);
  EXPECT_FALSE(report("256", 8).fixed);
  // -(1 << 63) is the 64-bit minimum, so its hex is only the top bit. 1 << 64 is one past the
  // unsigned maximum.
  const Report minimum = report("-(1 << 63)", 64);
  ASSERT_TRUE(minimum.fixed);
  EXPECT_EQ(minimum.fixedRows[0].shown, "-9223372036854775808");
  EXPECT_EQ(minimum.fixedRows[2].shown, "8000000000000000");
  EXPECT_EQ(report("0xFFFFFFFFFFFFFFFF", 64).fixedRows[0].shown, "-1");
  EXPECT_FALSE(report("1 << 64", 64).fixed);
}

// Flipping bit 12 of 3999 gives 3999 + 4096 = 8095. That is past the Roman range, so it comes back
// as decimal with switchedToAuto set.
TEST(NumberBaseFlip, NewTextKeepsTheWayTheInputWasWritten) {
  const struct {
    const char* text;
    InputBase input;
    int width, bit;
    const char* expected;
    bool toAuto;
  } cases[] = {
      {"0xff", kAuto, 32, 8, "0x1FF", false},
      {"ff", kAuto, 32, 8, "0x1FF", false},
      {"0b101", kAuto, 8, 1, "0b111", false},
      {"0o7", kAuto, 8, 3, "0o17", false},
      {"5", kAuto, 8, 1, "7", false},
      {"(1 << 4) + 1", kAuto, 8, 0, "16", false},
      {"-0x10", kAuto, 8, 0, "-0xF", false},  // stays negative: back to a signed 8-bit value
      {"-1", kAuto, 8, 7, "127", false},
      {"0xFFFFFFFF", kAuto, 32, 31, "0x7FFFFFFF", false},
      {"1", kAuto, 8, 7, "129", false},  // a positive value stays unsigned
      {"ff", {Kind::Fixed, 16}, 16, 0, "FE", false},
      {"zz", {Kind::Fixed, 36}, 16, 0, "ZY", false},
      {"MCMXCIV", {Kind::Roman, 10}, 16, 0, "MCMXCV", false},
      {"MMMCMXCIX", {Kind::Roman, 10}, 16, 12, "8095", true},
  };
  for (const auto& c : cases) {
    auto flipped = flipInputBit(text::utf8ToUtf16(c.text), c.input, c.width, c.bit);
    ASSERT_TRUE(flipped) << c.text;
    EXPECT_EQ(flipped.value().text, c.expected) << c.text;
    EXPECT_EQ(flipped.value().switchedToAuto, c.toAuto) << c.text;
  }
  // 300 exceeds 8 bits, bit 8 lies outside 8 bits, and "xyz" fails to read at all.
  auto outside = flipInputBit(u"300", kAuto, 8, 0);
  ASSERT_FALSE(outside);
  EXPECT_EQ(outside.error().message, "The number does not fit in 8 bits.");
  auto tooHigh = flipInputBit(u"3", kAuto, 8, 8);
  ASSERT_FALSE(tooHigh);
  EXPECT_EQ(tooHigh.error().message, "Bit 8 is outside the 8-bit width.");
  EXPECT_FALSE(flipInputBit(u"xyz", kAuto, 8, 0));
}

}  // namespace
}  // namespace brambix::number_base
