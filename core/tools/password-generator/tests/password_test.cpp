/*
 * Fixed random bytes pin the exact index-to-character mapping and the redraw of biased values.
 * Real randomness checks the length and class limits. A table checks the rating words, and the
 * password command is run end to end through the command-line runner.
 */
#include "core/tools/password-generator/password.h"

#include <gtest/gtest.h>

#include "cli/tests/run_command.h"

namespace brambix::password_generator {
namespace {

TEST(PasswordGenerator, DrawsEachCharacterUniformlyFromThePoolInOrder) {
  // All four classes are on by default: 26 upper, 26 lower, 10 digits and 26 symbols make 88.
  EXPECT_EQ(characterPool({}).size(), 88u);
  // Draws 0, 1, 87 and 88 of the 88-character pool: the first, the second, the
  // last, and the first again (88 mod 88).
  random::FixedBytes source({0, 0, 0, 0, 1, 0, 0, 0, 87, 0, 0, 0, 88, 0, 0, 0});
  const auto password = generatePassword({4, true, true, true, true}, source);
  ASSERT_TRUE(password.ok());
  // Index 87 is the last symbol, "?", and 88 wraps to index 0, "A".
  EXPECT_EQ(password.value(), "AB?A");
  // 2^32 mod 88 = 48, so draws from 2^32 - 48 up are redrawn: 0xFFFFFFD0 is, 0xFFFFFFCF is not.
  random::FixedBytes biased({0xD0, 0xFF, 0xFF, 0xFF, 0xCF, 0xFF, 0xFF, 0xFF});
  // The expected string has the character from 0xFFFFFFCF in every place, so the rejected word
  // 0xFFFFFFD0 never shows in the output.
  EXPECT_EQ(generatePassword({4, true, true, true, true}, biased).value(),
            std::string(4, characterPool({})[0xFFFFFFCFu % 88]));
}

TEST(PasswordGenerator, KeepsLengthAndClassesAndRefusesAnEmptyPool) {
  random::SystemRandom source;
  // Every length here lies within 4 to 64, so nothing is clamped and the size must match exactly.
  // find_first_not_of shows that no character comes from a class that is off.
  for (const Settings& settings : {Settings{64, false, true, false, false}, Settings{4, false, false, true, true},
                                   Settings{16, true, false, false, false}}) {
    const auto password = generatePassword(settings, source);
    ASSERT_TRUE(password.ok());
    EXPECT_EQ(password.value().size(), static_cast<std::size_t>(settings.length));
    EXPECT_EQ(password.value().find_first_not_of(characterPool(settings)), std::string::npos) << password.value();
  }
  const auto none = generatePassword({16, false, false, false, false}, source);
  ASSERT_FALSE(none.ok());
  EXPECT_EQ(none.error().message, kEmptyPoolMessage);
}

TEST(PasswordGenerator, RatesTheSettings) {
  struct Case {
    Settings settings;
    const char* word;
  };
  for (const Case& c : {Case{{16, true, true, true, true}, "Strong"}, Case{{12, true, true, true, true}, "Good"},
                        Case{{11, true, true, true, true}, "Fair"}, Case{{64, false, true, false, false}, "Weak"},
                        Case{{16, false, false, false, false}, "Weak"}}) {
    EXPECT_EQ(rateSettings(c.settings).word, c.word) << c.settings.length;
  }
}

TEST(PasswordCommand, GeneratesAndRates) {
  using cli::testing::run;
  // The four little-endian bytes 01000000 give the value 1 and so index 1, "B". The expected
  // output has "B" in all four places.
  auto r = run({"password", "generate", "--length", "4", "--random-hex", "01000000"});
  EXPECT_EQ(r.out, "BBBB\n");
  r = run({"password", "generate", "--length", "64", "--no-uppercase", "--no-numbers", "--no-symbols"});
  // 64 characters plus the newline.
  EXPECT_EQ(r.out.size(), 65u);
  // The command refuses out-of-range or malformed lengths with status 2 instead of clamping them
  // as the library does.
  for (const char* length : {"999", "3", "16x"}) EXPECT_EQ(run({"password", "generate", "--length", length}).status, 2);
  // With length 11 and all classes on, the score is 0 + 0 + 1 + 1 + 1 = 3, which rates "Fair".
  r = run({"password", "rate", "--length", "11"});
  EXPECT_EQ(r.out, "Fair\n");
  r = run({"password", "generate", "--no-uppercase", "--no-lowercase", "--no-numbers", "--no-symbols"});
  // An empty pool is a failure with status 1, not a usage error.
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Please select at least one character type\n");
}

}  // namespace
}  // namespace brambix::password_generator
