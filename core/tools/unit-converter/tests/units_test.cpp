/*
 * Tests the unit table, the conversion arithmetic, result formatting and the units command through
 * a test runner. Cases cover exact factors, temperature offsets, six-decimal rounding, empty and
 * non-numeric input, and the overflow error, both from the library and from the command line.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/tests/run_command.h"
#include "core/tools/unit-converter/units.h"

namespace brambix::units {
namespace {

// Dereferences findUnit and calls value() unchecked, so callers may pass only known units of one
// category.
std::string converted(std::string_view value, std::string_view from, std::string_view to) {
  return convertText(value, *findUnit(from), *findUnit(to)).value();
}

TEST(Units, ConvertsAndWritesResultsAsTheToolShowsThem) {
  struct Case {
    std::string_view value, from, to, result;
  };
  // 1 byte is about 9.3e-10 GB and rounds to 0 at six decimals. 99.9999999 rounds to 100.000000,
  // whose zeros and point are trimmed. 1e20 GB is a whole number and prints in exponent form.
  for (const Case& c : std::vector<Case>{
           {"1", "mile", "meter", "1609.344"},
           {"1", "meter", "kilometer", "0.001"},
           {"1", "inch", "kilometer", "0.000025"},
           {"1", "centimeter", "meter", "0.01"},
           {"3", "millimeter", "meter", "0.003"},
           {"1", "pound", "gram", "453.59237"},
           {"1", "ounce", "gram", "28.349523"},
           {"16", "ounce", "pound", "1"},
           {"100", "celsius", "fahrenheit", "212"},
           {"0", "kelvin", "celsius", "-273.15"},
           {"-40", "fahrenheit", "celsius", "-40"},
           {"98.6", "fahrenheit", "kelvin", "310.15"},
           {"1", "gigabyte", "byte", "1073741824"},
           {"1e9", "gigabyte", "byte", "1073741824000000000"},
           {"1e20", "gigabyte", "byte", "1.073741824e+29"},
           {"1", "byte", "gigabyte", "0"},
           {"0.0000001", "meter", "kilometer", "0"},
           {"-0.0000001", "meter", "kilometer", "0"},
           {"0.0000015", "kilometer", "meter", "0.0015"},
           {"2.5", "meter", "meter", "2.5"},
           {"0.0001234567", "meter", "meter", "0.000123"},
           {"99.9999999", "meter", "meter", "100"},
           {"", "meter", "kilometer", ""},
           {"abc", "meter", "kilometer", ""},
           {" 12 ", "km", "m", "12000"},
           {"1", "\u00B0C", "K", "274.15"},
       }) {
    EXPECT_EQ(converted(c.value, c.from, c.to), c.result) << c.value << " " << c.from << " -> " << c.to;
  }
  EXPECT_EQ(convertText("1", *findUnit("meter"), *findUnit("kilogram")).error().message,
            "Meter and Kilogram are not in the same category.");
}

// 1e308 times 1073741824 overflows to infinity in either sign, which convertText reports as an
// error; 1e290 stays finite.
TEST(Units, RefusesAResultBeyondTheLargestNumber) {
  for (const std::string_view value : {"1e308", "-1e308"}) {
    const auto result = convertText(value, *findUnit("gigabyte"), *findUnit("byte"));
    ASSERT_FALSE(result) << value;
    EXPECT_EQ(result.error().message, "The result is too large to show.");
  }
  EXPECT_EQ(converted("1e290", "gigabyte", "byte"), "1.073741824e+299");
  // The command reports the same error with status 1.
  const auto command = cli::testing::run({"units", "convert", "1e308", "GB", "B"});
  EXPECT_EQ(command.status, 1);
  EXPECT_EQ(command.err, "The result is too large to show.\n");
}

// The table holds four categories, and the third, temperature, begins with celsius then
// fahrenheit.
TEST(Units, CategoriesStartWithTheirBaseAndTheirDefaultPair) {
  ASSERT_EQ(categories().size(), 4u);
  EXPECT_EQ(categories()[2].units[0].key, "celsius");
  EXPECT_EQ(categories()[2].units[1].key, "fahrenheit");
  EXPECT_EQ(summaryLine("1", *findUnit("m"), "0.001", *findUnit("km")), "1 Meter = 0.001 Kilometer");
}

TEST(UnitsCommand, ConvertsListsAndRefusesBadInput) {
  using cli::testing::run;
  EXPECT_EQ(run({"units", "convert", "1", "mi", "m"}).out, "1609.344\n");
  EXPECT_EQ(run({"units", "convert", "1", "meter", "kilometer", "--summary"}).out, "1 Meter = 0.001 Kilometer\n");
  // Plain F and C are neither keys nor symbols, so they are a usage error with status 2; the
  // degree-sign symbols convert.
  EXPECT_EQ(run({"units", "convert", "--", "-40", "F", "C"}).status, 2);
  EXPECT_EQ(run({"units", "convert", "--", "-40", "\u00B0F", "\u00B0C"}).out, "-40\n");
  const auto list = run({"units", "list"});
  EXPECT_NE(list.out.find("Temperature\n  celsius  Celsius (\u00B0C)\n"), std::string::npos);
  const auto notNumber = run({"units", "convert", "x", "m", "km"});
  EXPECT_EQ(notNumber.status, 1);
  EXPECT_EQ(notNumber.err, "\"x\" is not a number.\n");
  EXPECT_EQ(run({"units", "convert", "1", "m", "kg"}).err, "Meter and Kilogram are not in the same category.\n");
  // An unknown unit is a usage error with status 2, unlike a bad number, which gives status 1.
  EXPECT_EQ(run({"units", "convert", "1", "parsec", "m"}).status, 2);
}

}  // namespace
}  // namespace brambix::units
