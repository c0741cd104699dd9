/*
 * Runs the base command end to end and checks its exact output, error text and exit status. The
 * status is 0 on success, 1 when the tool refuses the input and 2 when the arguments themselves
 * are rejected.
 */
#include <gtest/gtest.h>

#include "cli/tests/run_command.h"

namespace brambix::cli {
namespace {

using testing::run;

TEST(NumberBaseCommand, ShowWritesTheSentenceAndOneLinePerRow) {
  // The "--" lets "-0x10" be taken as the input rather than as an option.
  const auto shown = run({"base", "show", "--width", "8", "--custom", "16", "--", "-0x10"});
  EXPECT_EQ(shown.status, 0);
  EXPECT_EQ(shown.out,
            "Read as hexadecimal.\nBinary: -10000\nOctal: -20\nDecimal: -16\nHexadecimal: -10\nBase 16: -10\n"
            "Roman: No Roman numeral (1 to 3999 only).\nSigned: -16\nUnsigned: 240\nHex (8-bit): F0\n"
            "Binary (8-bit): 11110000\nSet bits: 4. Highest set bit: 7. Lowest set bit: 4.\nByte-swapped hex: F0\n");
  const auto wide = run({"base", "show", "--width", "16", "0xFFFFFFFF"});
  // 0xFFFFFFFF does not fit 16 bits, so the fit message follows the Roman row where the
  // fixed-width lines would be.
  EXPECT_NE(wide.out.find("Roman: No Roman numeral (1 to 3999 only).\nThe number does not fit in 16 bits.\n"),
            std::string::npos);
  EXPECT_NE(run({"base", "show", "--from", "roman", "mcmxciv"}).out.find("Decimal: 1994\n"), std::string::npos);
}

TEST(NumberBaseCommand, FlipAndFailures) {
  EXPECT_EQ(run({"base", "flip", "--bit", "8", "0xff"}).out, "0x1FF\n");
  EXPECT_EQ(run({"base", "flip", "--bit", "0", "--from", "roman", "IV"}).out, "V\n");
  const auto failed = run({"base", "show", "1 +"});
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.err, "The expression is not complete.\n");
  EXPECT_EQ(run({"base", "show", "--custom", "37", "1"}).err, "Enter a custom base from 2 to 36.\n");
  // A missing --bit is an argument error with exit 2, not a tool failure.
  EXPECT_EQ(run({"base", "flip", "1"}).status, 2);  // no --bit
  // Bits past the width are the tool's failure; past 63 no width has them.
  EXPECT_EQ(run({"base", "flip", "--bit", "40", "1"}).err, "Bit 40 is outside the 32-bit width.\n");
  // 64 is rejected by the option's own range, with exit 2, before the tool sees it.
  const auto past = run({"base", "flip", "--bit", "64", "--width", "64", "1"});
  EXPECT_EQ(past.status, 2);
  EXPECT_NE(past.err.find("--bit takes a whole number from 0 to 63, not '64'"), std::string::npos);
}

}  // namespace
}  // namespace brambix::cli
