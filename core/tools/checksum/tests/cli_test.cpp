/*
 * Runs the checksum command through the shared test runner and checks its exit status, standard
 * output and error text. The first test walks a table of crc, luhn-validate and luhn-append calls,
 * each of which must exit 0 with the exact output given, and then looks for one preset's line in
 * the presets listing. The second test checks the messages and exit codes for malformed input and
 * an unknown preset.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/tests/run_command.h"

namespace brambix::cli {
namespace {

using testing::Outcome;
using testing::run;

// Preset names are matched in either case and given as a separate word or after "=", as the cases
// show. Empty input still yields a value, eight hex digits for the default and four for
// crc-16/modbus.
TEST(ChecksumCommand, PrintsCrcsAndLuhnResults) {
  struct Case {
    std::vector<std::string> words;
    std::string input;
    std::string out;
  };
  // The --hex case splits byte pairs across both spaces and a line break, so the reader has to
  // skip both.
  for (const Case& c : {
           Case{{"checksum", "crc"}, "123456789", "CBF43926\n"},
           Case{{"checksum", "crc"}, "", "00000000\n"},
           Case{{"checksum", "crc", "--preset", "crc-16/modbus"}, "", "FFFF\n"},
           Case{{"checksum", "crc", "--preset=CRC-8/SMBUS"}, "123456789", "F4\n"},
           Case{{"checksum", "crc", "--hex", "--preset", "CRC-32C"}, "31 32 33 34 35\n36 37 38 39\n", "E3069283\n"},
           Case{{"checksum", "luhn-validate", "79927398713"}, "", "Valid Luhn checksum\n"},
           Case{{"checksum", "luhn-validate", "79927398710"}, "", "Invalid Luhn checksum\n"},
           Case{{"checksum", "luhn-append", "7992739871"}, "", "79927398713\n"},
       }) {
    const Outcome r = run(c.words, c.input);
    // The last word of the command and the error text are streamed so that a failing case shows
    // which one it was.
    EXPECT_EQ(r.status, 0) << c.words.back() << r.err;
    EXPECT_EQ(r.out, c.out) << c.words.back();
  }
  // The listing is only searched, not compared whole, so adding presets does not break this check.
  const Outcome list = run({"checksum", "presets"}, "");
  EXPECT_NE(list.out.find("CRC-16/CCITT-FALSE (16 bits): Polynomial 0x1021; initial value 0xffff; final XOR 0x0; "
                          "input/output reflected: false.\n"),
            std::string::npos);
}

// Bad input exits 1 with a fixed message, while an unknown preset exits 2.
TEST(ChecksumCommand, ReportsBadInputAndUnknownPresets) {
  // "313" has an odd number of hex digits, so it is rejected rather than read as a partial byte.
  const Outcome odd = run({"checksum", "crc", "--hex"}, "313");
  EXPECT_EQ(odd.status, 1);
  EXPECT_EQ(odd.err, "Enter complete hex byte pairs, separated by optional spaces.\n");
  const Outcome spaced = run({"checksum", "luhn-append", "7992 7398 71"}, "");
  EXPECT_EQ(spaced.status, 1);
  EXPECT_EQ(spaced.err, "Enter digits only, without spaces or punctuation.\n");
  // A single digit is refused because it would leave nothing but the check digit.
  EXPECT_EQ(run({"checksum", "luhn-validate", "7"}, "").err, "Enter at least two digits, including the check digit.\n");
  const Outcome unknown = run({"checksum", "crc", "--preset", "CRC-64"}, "");
  EXPECT_EQ(unknown.status, 2);
  EXPECT_NE(unknown.err.find("unknown preset \"CRC-64\""), std::string::npos);
}

}  // namespace
}  // namespace brambix::cli
