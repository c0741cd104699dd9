/*
 * Checks the format readers against a table of formats per dialect, and the dialect detector
 * against a table of sample formats. Results are flattened to short strings by shape and warnings,
 * so each case compares as one string and every failure message names the dialect and format. A
 * separate test pins how a fraction takes the preceding "." into its own source and separator.
 */
#include "core/tools/date-format/readers.h"

#include <gtest/gtest.h>

namespace brambix::date_format {
namespace {

// Parts in a compact form: field ids, "'text'" for literals, "frac:N[t][sep]", "raw:text".
std::string shape(const ParsedFormat& parsed) {
  // Parts are joined with single spaces, so a literal that contains a space stays inside its
  // quotes, as ' _' does in the Go case. A 3-digit fraction that trims zeros after "," prints as
  // frac:3t, while a 6-digit one with no separator prints as frac:6.
  std::string out;
  for (const auto& part : parsed.parts) {
    if (!out.empty()) out += " ";
    switch (part.kind) {
      case PartKind::Literal: out += "'" + part.text + "'"; break;
      case PartKind::Field: out += fieldIdName(part.field); break;
      case PartKind::Fraction: out += "frac:" + std::to_string(part.digits) + (part.trim ? "t" : "") + part.sep; break;
      case PartKind::Raw: out += "raw:" + part.text; break;
    }
  }
  return out;
}

// Warnings keep the order the reader listed them in and are joined with " | ". No warnings gives
// the empty string, which is what the table's "" entries expect.
std::string warnings(const ParsedFormat& parsed) {
  std::string out;
  for (const auto& warning : parsed.warnings.list()) out += (out.empty() ? "" : " | ") + warning;
  return out;
}

// Each row holds a dialect, an input, the expected shape and the expected warnings. readFormat is
// called with its default asSource, so a lone .NET letter like d is read as a standard format and
// warned about.
TEST(DateFormatReaders, EachDialect) {
  const struct {
    Dialect dialect;
    const char* format;
    const char* parts;
    const char* warnings;
  } cases[] = {
      {Dialect::Go, "2006-01-02T15:04:05.000Z07:00",
       "year '-' month2 '-' day2 'T' hour2 ':' minute2 ':' second2 frac:3. offsetColonZ", ""},
      {Dialect::Go, ",999 _2006 __2 _2 pm", "frac:3t, ' _' year ' ' dayOfYearSpace ' ' daySpace ' ' ampmLower", ""},
      {Dialect::Go, "Monday Mon Jan January MST 002 -070000",
       "weekdayLong ' ' weekdayShort ' ' monthShort ' ' monthLong ' ' zoneAbbr ' ' dayOfYear3 ' ' raw:-070000", ""},
      {Dialect::Go, ".0000000000", "frac:9.", "Go supports at most 9 fractional digits. .0000000000 prints 9."},
      {Dialect::C, "%-d %_H %e %k %%%n", "day ' ' hourSpace ' ' daySpace ' ' hourSpace ' %\n'", ""},
      {Dialect::C, "%-Y", "year", "The padding flag in %-Y has no effect on other dialects. It was ignored."},
      {Dialect::C, "%5Y", "year", "The width in %5Y was ignored."},
      {Dialect::C, "%^a", "weekdayShort",
       "The ^ flag in %^a changes letter case. Other dialects cannot do that, so it was ignored."},
      {Dialect::C, "%E", "'%E'", "%E is not a known strftime directive. It was read as text."},
      {Dialect::C, "%F %T %z %:z %::z %C 100%",
       "year '-' month2 '-' day2 ' ' hour2 ':' minute2 ':' second2 ' ' offset ' ' offsetColon ' ' raw:%::z ' ' raw:%C "
       "' 100%'",
       "The format ends with a lone %."},
      {Dialect::Ruby, "%s.%L %6N %N", "unix frac:3. ' ' frac:6 ' ' frac:9", ""},
      {Dialect::Python, "%H:%M:%S,%f", "hour2 ':' minute2 ':' second2 frac:6,", ""},
      {Dialect::Java, "yyyy-MM-dd'T'HH:mm:ss.SSSXXX",
       "year '-' month2 '-' day2 'T' hour2 ':' minute2 ':' second2 frac:3. offsetColonZ", ""},
      {Dialect::Java, "eeee eee pph ppph 'o''clock'",
       "weekdayLong ' ' weekdayShort ' ' hour12Space ' ' raw:ppph ' o'clock'", ""},
      {Dialect::Java, "[HH]{ 'unclosed", "hour2 '{ unclosed'",
       "Optional sections in [ ] only affect parsing. The brackets were removed. | Java reserves {. Quote it as '{'. | "
       "A quote is not closed. The rest of the format was read as text."},
      {Dialect::Java, "ddd J", "'ddd J'",
       "Java / Kotlin / Swift does not accept ddd (too many letters). | Java rejects the unquoted letter J. Quote text "
       "as 'J'."},
      {Dialect::DateFns, "do MMMM YYYY", "day daySuffix ' ' monthLong ' ' raw:YYYY",
       "date-fns throws on YYYY unless you pass useAdditionalWeekYearTokens: true. For the calendar year, use yyyy."},
      {Dialect::DateFns, "Qo aaa RRRR II i t",
       "raw:Qo ' ' ampmLower ' ' isoWeekYear ' ' isoWeek ' ' weekdayIso ' ' unix", ""},
      {Dialect::Moment, "[Today is] dddd Do MMMM", "'Today is ' weekdayLong ' ' day daySuffix ' ' monthLong", ""},
      {Dialect::Moment, "YYYY-MM-DD HH:mm:ss.SSS ZZ \\Z X",
       "year '-' month2 '-' day2 ' ' hour2 ':' minute2 ':' second2 frac:3. ' ' offset ' Z ' unix", ""},
      {Dialect::Php, "D, d M Y \\a\\t H:i:s.v",
       "weekdayShort ', ' day2 ' ' monthShort ' ' year ' at ' hour2 ':' minute2 ':' second2 frac:3.", ""},
      {Dialect::Php, "c|U|t\\",
       "year '-' month2 '-' day2 'T' hour2 ':' minute2 ':' second2 offsetColon '|' unix '|' raw:t '\\'", ""},
      {Dialect::Dotnet, "d", "raw:d",
       "A single letter such as d is a .NET standard format, not a custom one. Write %d for the custom specifier."},
      {Dialect::Dotnet, "%d", "'' day", ""},
      {Dialect::Dotnet, "yyyy-MM-dd\"T\"HH:mm:ss.fffffffffK tt",
       "year '-' month2 '-' day2 'T' hour2 ':' minute2 ':' second2 frac:7. offsetColonZ ' ' ampm",
       ".NET supports at most 7 fractional digits."},
  };
  for (const auto& c : cases) {
    const auto parsed = readFormat(c.dialect, c.format);
    // The loop runs every row in one test, so the dialect id and format are added to the failure
    // message to show which row failed.
    EXPECT_EQ(shape(parsed), c.parts) << dialectId(c.dialect) << " " << c.format;
    EXPECT_EQ(warnings(parsed), c.warnings) << dialectId(c.dialect) << " " << c.format;
  }
}

// In ss.SSS the literal "." is taken by the fraction, so only two parts remain: the fraction's src
// becomes .SSS and its sep is ".".
TEST(DateFormatReaders, SeparatorMovesIntoTheFractionsSource) {
  const auto parsed = readFormat(Dialect::Java, "ss.SSS");
  ASSERT_EQ(parsed.parts.size(), 2u);
  EXPECT_EQ(parsed.parts[1].src, ".SSS");
  EXPECT_EQ(parsed.parts[1].sep, ".");
  // The quoted literal x. is split: its trailing "." becomes the fraction separator, leaving x as
  // the literal text.
  const auto quoted = readFormat(Dialect::Java, "ss'x.'SSS");
  EXPECT_EQ(quoted.parts[1].text, "x");
}

// Each row pairs a format with the dialect detectDialect must pick. The rows include formats
// without the clearest marks, such as Jan _2 15:04 for Go.
TEST(DateFormatDetection, RulesInOrder) {
  const std::pair<const char*, Dialect> cases[] = {
      {"2006-01-02T15:04:05Z07:00", Dialect::Go},
      {"%Y-%m-%d", Dialect::C},
      {"%Y-%m-%dT%H:%M:%S.%f", Dialect::Python},
      {"%s%L", Dialect::Ruby},
      {"yyyy-MM-dd'T'HH:mm:ss", Dialect::Java},
      {"YYYY-MM-DD", Dialect::Moment},
      {"Y-m-d H:i:s", Dialect::Php},
      {"yyyy-MM-dd HH:mm:ss.fff", Dialect::Dotnet},
      {"do MMMM", Dialect::DateFns},
      {"Jan _2 15:04", Dialect::Go},
      {"D, d M Y \\a\\t", Dialect::Php},
      {"[Today] HH:mm", Dialect::Moment},
      {"d MMM", Dialect::Java},
      {"dd \"de\" MMMM", Dialect::Dotnet},
  };
  // Comparing dialectId strings rather than enum values makes a failure print readable names.
  for (const auto& [format, dialect] : cases) EXPECT_EQ(dialectId(detectDialect(format)), dialectId(dialect)) << format;
}

}  // namespace
}  // namespace brambix::date_format
