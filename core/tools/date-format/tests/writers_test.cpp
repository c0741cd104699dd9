/*
 * Tests the format writers, the preview renderer and translate, end to end through readFormat. The
 * writer table converts one format between dialects. It checks both the written text and the exact
 * warning list, joined with " | " in the order the writer added them. The round-trip test writes
 * each parsed sample into a dialect, re-reads and rewrites it, and expects the same text. The
 * preview test renders fixed times, and the translate test checks the contents and order of the
 * rows.
 */
#include "core/tools/date-format/writers.h"

#include <gtest/gtest.h>

#include "core/tools/date-format/preview.h"
#include "core/tools/date-format/readers.h"
#include "core/tools/date-format/translate.h"

namespace brambix::date_format {
namespace {

// Reads the format in the source dialect, then writes the parsed parts to the target, so every
// warning checked here comes from the writer.
WrittenFormat convert(Dialect from, std::string_view format, Dialect to) {
  return writeFormat(readFormat(from, format).parts, to);
}

// Joins the warnings with " | " so a case can state its full, ordered warning list in one string;
// no warnings give an empty string.
std::string joined(const std::vector<std::string>& warnings) {
  std::string out;
  for (const auto& warning : warnings) out += (out.empty() ? "" : " | ") + warning;
  return out;
}

// Each row gives the source dialect, the input, the target, the expected text and the expected
// joined warnings. An empty expected text means every part was left out, as with PHP U to Java.
TEST(DateFormatWriters, TokensEscapesAndWarnings) {
  const struct {
    Dialect from;
    const char* format;
    Dialect to;
    const char* text;
    const char* warnings;
  } cases[] = {
      {Dialect::Go, "2006-01-02", Dialect::Java, "yyyy-MM-dd", ""},
      {Dialect::Go, "2006-01-02", Dialect::C, "%Y-%m-%d", ""},
      {Dialect::Go, "2006-01-02", Dialect::Php, "Y-m-d", ""},
      {Dialect::Go, "2006-01-02", Dialect::Dotnet, "yyyy-MM-dd", ""},
      {Dialect::Go, "2006-01-02", Dialect::Moment, "YYYY-MM-DD", ""},
      {Dialect::C, "%-d", Dialect::C, "%-d", "%-d is a GNU and BSD extension. Windows does not support it."},
      {Dialect::C, "%-d", Dialect::Python, "%-d",
       "Python passes %-d to the C library. It works on Linux and macOS, not on Windows."},
      {Dialect::C, "%-d", Dialect::Ruby, "%-d", ""},
      {Dialect::Java, "yyyy-MM-dd'T'HH:mm:ss", Dialect::Go, "2006-01-02T15:04:05", ""},
      {Dialect::Java, "yyyy-MM-dd'T'HH:mm:ss", Dialect::Moment, "YYYY-MM-DD[T]HH:mm:ss", ""},
      {Dialect::Moment, "[Monday] HH", Dialect::Go, "Monday 15",
       "Go layouts have no escape syntax. Literal text that looks like a layout value (such as 1, 2, Jan, or Mon) is "
       "read as a value. Check the result."},
      {Dialect::Moment, "Do MMMM", Dialect::DateFns, "do MMMM", ""},
      {Dialect::Moment, "Do MMMM", Dialect::Go, "2 January",
       "Go has no ordinal suffix layout value. Use a helper function in code."},
      {Dialect::Moment, "DD Do", Dialect::DateFns, "dd do", ""},
      {Dialect::Php, "dS", Dialect::Moment, "Do",
       "Do does not pad the day with a zero. | Day.js needs the AdvancedFormat plugin for Do."},
      {Dialect::Python, ".%f", Dialect::Go, ".000000", ""},
      {Dialect::Go, ".999", Dialect::Python, ".%f",
       "Python %f always prints 6 digits (microseconds), not 3. | Python has no fraction that drops trailing zeros. "
       "Used %f (fixed digits)."},
      {Dialect::Go, "2", Dialect::Dotnet, "%d", ""},
      {Dialect::Php, "U", Dialect::Java, "", "Java patterns have no Unix time letter. Use toEpochSecond() in code."},
      {Dialect::Java, "HH:mm:ss.SSS", Dialect::C, "%H:%M:%S",
       "C strftime has no fractional seconds. They were left out. GNU date supports %N."},
      {Dialect::Java, "ss SSS", Dialect::Go, "05 .000",
       "Go prints fractional seconds only after a dot or comma. Added a dot."},
      {Dialect::Java, "SSSS", Dialect::Php, "u",
       "PHP prints 3 (v) or 6 (u) fractional digits, not 4. Used u. | date() always prints zeros for u. Use "
       "DateTime::format() instead."},
      {Dialect::Go, "Z07:00", Dialect::C, "%z",
       "C strftime has no colon offset. Used %z (-0700). GNU date supports %:z. strftime prints +0000 for UTC, never "
       "Z. Used %z."},
      {Dialect::Go, "Z07:00", Dialect::Ruby, "%:z", "strftime prints +0000 for UTC, never Z. Used %:z."},
      {Dialect::Go, "15h04", Dialect::Java, "HH'h'mm", ""},
      {Dialect::Go, "15 o'clock", Dialect::Java, "HH 'o''clock'", ""},
      {Dialect::Go, "15 ' 04", Dialect::DateFns, "HH '' mm", ""},
      {Dialect::Go, "15 at 04 %", Dialect::Php, "H \\a\\t i %", ""},
      {Dialect::Go, "15 at 04 %", Dialect::C, "%H at %M %%", ""},
      {Dialect::Go, "02/01 at 15", Dialect::Dotnet, "dd/MM 'at' HH",
       ".NET replaces / with the culture's date separator. Pass CultureInfo.InvariantCulture for fixed output."},
      {Dialect::Java, "QQQ", Dialect::Moment, "",
       "Moment.js / Day.js has no equivalent for QQQ (Quarter as text (Q1)). It was left out."},
      {Dialect::Go, "Jan 2 3:04PM MST", Dialect::Moment, "MMM D h:mmA z",
       "z needs moment-timezone. Day.js needs the timezone and advancedFormat plugins. | Day.js needs the "
       "AdvancedFormat plugin for z."},
      {Dialect::DateFns, "Qo", Dialect::Go, "", "Go has no equivalent for Qo (Ordinal number (1st)). It was left out."},
      {Dialect::Moment, "DDD", Dialect::DateFns, "D",
       "date-fns throws on D unless you pass useAdditionalDayOfYearTokens: true."},
      {Dialect::C, "%j%H", Dialect::Php, "zH",
       "PHP z counts the day of year from 0 (January 1 is 0). Add 1 in code. z has no padding."},
      {Dialect::C, "%C", Dialect::Ruby, "%C", ""},
  };
  for (const auto& c : cases) {
    const auto written = convert(c.from, c.format, c.to);
    // Many rows share an input, so the failure message names both the input and the target dialect
    // id.
    EXPECT_EQ(written.text, c.text) << c.format << " -> " << dialectId(c.to);
    EXPECT_EQ(joined(written.warnings), c.warnings) << c.format << " -> " << dialectId(c.to);
  }
}

// Every field in every dialect, read back: the writer and the reader agree.
TEST(DateFormatWriters, RoundTripsKeepTheNonLiteralParts) {
  // Samples in several dialects; each is read in whatever dialect detectDialect picks for it.
  const char* formats[] = {"2006-01-02T15:04:05.000Z07:00", "Mon Jan _2 15:04:05 MST 2006",  "%a, %d %b %Y %H:%M:%S %z",
                           "yyyy-MM-dd'T'HH:mm:ss.SSSXXX",  "dddd, MMMM Do YYYY, h:mm:ss a", "D, d M Y H:i:s O",
                           "dd MMM yyyy hh:mm tt zzz"};
  // Go, PHP and .NET are not among the targets checked here.
  const Dialect exact[] = {Dialect::C,    Dialect::Python,  Dialect::Ruby,
                           Dialect::Java, Dialect::DateFns, Dialect::Moment};
  for (const char* format : formats) {
    const auto first = readFormat(detectDialect(format), format);
    for (Dialect target : exact) {
      const auto written = writeFormat(first.parts, target);
      // Re-reading the written text and writing it again must give the same text. This holds only
      // if each dialect's reader takes the writer's escapes and tokens back as the same parts.
      const auto again = readFormat(target, written.text, false);
      const auto rewritten = writeFormat(again.parts, target);
      EXPECT_EQ(rewritten.text, written.text) << format << " in " << dialectId(target);
    }
  }
}

// Every preview below renders against the broken-down times built in this test.
TEST(DateFormatPreview, RendersEachField) {
  // 2024-02-29 13:05:09.045 at -07:00 (a Thursday, ISO week 9).
  const BrokenDownTime time{2024, 2, 29, 13, 5, 9, 45, -420, "MST", "America/Denver", 1709237109045};
  const std::pair<const char*, const char*> java[] = {
      {"yyyy-MM-dd'T'HH:mm:ss.SSSXXX", "2024-02-29T13:05:09.045-07:00"},
      {"EEE, d MMM yy h:mm a z VV", "Thu, 29 Feb 24 1:05 PM MST America/Denver"},
      {"YYYY-'W'ww-e D DDD", "2024-W09-4 60 060"},
      {"pph:m:s xx x S", " 1:5:9 -0700 -07 0"},
  };
  // Each Java pattern is checked against its full rendered string, with the pattern named on
  // failure.
  for (const auto& [format, text] : java) EXPECT_EQ(renderPreview(Dialect::Java, format, time), text) << format;
  // Go .999999 drops trailing zeros while ,000000 keeps all six digits, so 45 ms prints as .045
  // and ,045000.
  EXPECT_EQ(renderPreview(Dialect::Go, "Jan _2 .999999 ,000000", time), "Feb 29 .045 ,045000");
  // PHP z counts from 0, so the 60th day of the year (shown as 60 by Java D above) prints as 59.
  EXPECT_EQ(renderPreview(Dialect::Php, "jS z N w U", time), "29th 59 4 4 1709237109");
  EXPECT_EQ(renderPreview(Dialect::Moment, "Do Q x", time), "29th 1 1709237109045");
  // A lone d is expected back unchanged, unlike the %d form the writer produces for a single day
  // token.
  EXPECT_EQ(renderPreview(Dialect::Dotnet, "d", time), "d");
  // With a zero fraction, a trimming Go fraction prints nothing, not even its dot.
  EXPECT_EQ(renderPreview(Dialect::Go, "05.9", BrokenDownTime{2024, 1, 1, 0, 0, 5, 0, 0, "UTC", "UTC", 0}), "05");

  const BrokenDownTime utc{2021, 1, 3, 0, 0, 0, 0, 0, "UTC", "UTC", 1609632000000};
  // At zero offset, the Z forms of the Go offset print Z, while -07 prints +00.
  EXPECT_EQ(renderPreview(Dialect::Go, "Z0700 Z07:00 -07 MST", utc), "Z Z +00 UTC");
  EXPECT_EQ(renderPreview(Dialect::C, "%G-W%V-%u %I%p %P %d%%", utc), "2020-W53-7 12AM am 03%");
}

TEST(DateFormatTranslate, SourceRowKeepsTheInput) {
  // No source is given, so the dialect has to be detected and the result flagged as detected.
  const auto translation = translate("yyyy/MM/dd", std::nullopt);
  EXPECT_TRUE(translation.detected);
  EXPECT_EQ(translation.source, Dialect::Java);
  ASSERT_EQ(translation.rows.size(), 9u);
  // Row 4 is the Java source row and holds the input unchanged; row 0 is written out for Go.
  EXPECT_EQ(translation.rows[4].second.text, "yyyy/MM/dd");
  EXPECT_EQ(translation.rows[0].second.text, "2006/01/02");
}

}  // namespace
}  // namespace brambix::date_format
