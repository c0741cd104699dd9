/*
 * Checks the human-readable output of line analysis: the sentence, the "Read as" line naming the
 * dialect, and the per-field table, along with the field builder's edits and errors. analyze
 * converts UTF-8 test text to UTF-16 before calling analyzeLine. The builder cases show that
 * applyBuilder rewrites one field by index and leaves the prefix and command in place.
 */
#include "core/tools/cron-calculator/describe.h"

#include <gtest/gtest.h>

#include "core/lib/text/utf16.h"
#include "core/tools/cron-calculator/analysis.h"

namespace brambix::cron_calculator {
namespace {

LineAnalysis analyze(std::string_view line) { return analyzeLine(text::utf8ToUtf16(line)); }

TEST(CronDescribe, Sentences) {
  const std::pair<const char*, const char*> cases[] = {
      {"0 9 * * MON-FRI", "At 09:00, on Monday through Friday"},
      {"*/15 9-17 * * 1-5", "Every 15 minutes, between 09:00 and 17:59, on Monday through Friday"},
      {"0 0 13 * 5", "At 00:00, on day 13 of the month or on Friday"},
      {"0 0 0 13 * 5", "At 00:00, on day 13 of the month if it is a Friday"},
      {"@daily", "At 00:00, every day"},
      {"*/30 * * * * *", "Every 30 seconds"},
      {"0 * * * *", "At minute 0 of every hour"},
      {"* * * * *", "Every minute"},
      {"0 0 9 ? * MON#2", "At 09:00, on the second Monday of the month"},
      {"cron(0 12 * * ? *)", "At 12:00, every day"},
      // More than six times, or more than six hours: no listing.
      {"0,30 9-12 * * *", "At minutes 0 and 30, between 09:00 and 12:59"},
      {"0,30 9,12,15,18 * * *", "At minutes 0 and 30, during hours 9, 12, 15 and 18"},
      {"0 */4 * * *", "At 00:00, 04:00, 08:00, 12:00, 16:00 and 20:00, every day"},
      {"0 */3 * * *", "At minute 0, every 3 hours"},
      {"0 8-10 * * *", "At 08:00, 09:00 and 10:00, every day"},
      {"15 30 6 * * *", "At 06:30:15, every day"},
      {"5 * * * * *", "At second 5 of every minute"},
      {"0 0 L * *", "At 00:00, on the last day of the month"},
      {"0 0 L-2 * *", "At 00:00, on 2 days before the last day of the month"},
      {"0 0 LW * *", "At 00:00, on the last weekday of the month"},
      {"0 0 15W * *", "At 00:00, on the weekday nearest day 15 of the month"},
      {"0 0 * * 5L", "At 00:00, on the last Friday of the month"},
      {"0 0 1 */3 *", "At 00:00, on day 1 of the month, every 3 months"},
      {"0 0 1 JAN,JUL *", "At 00:00, on day 1 of the month, in January and July"},
      {"0 0 0 1 1 ? 2025-2027", "At 00:00, on day 1 of the month, in January, in years 2025 through 2027"},
      {"0 0 * * 5-7", "At 00:00, on Friday through Sunday"},
      {"0 0 0 ? * 1/2", "At 00:00, on every 2 days of the week from Sunday through Saturday"},
  };
  for (const auto& [line, sentence] : cases) EXPECT_EQ(analyze(line).sentence, sentence) << line;
}

TEST(CronDescribe, ReadAsLine) {
  EXPECT_EQ(analyze("0 0 13 * 5").readAs,
            "Read as Standard cron (5 fields). A day runs when it matches either day field.");
  EXPECT_EQ(analyze("@daily").readAs, "Read as Standard cron (5 fields). Same as 0 0 * * *.");
  EXPECT_EQ(analyze("0 0 9 ? * MON#2").readAs, "Read as Quartz (seconds first, 1 is Sunday).");
}

TEST(CronDescribe, FieldTableWithCompactValues) {
  // Runs of three or more consecutive values are compacted into a range such as "0-3", while the
  // pair 10, 11 stays listed. Month names keep the compact form, and day-of-week values are shown
  // as typed, MON-FRI, rather than as numbers.
  const auto rows = analyze("0,1,2,3,10,11,20 9 * JAN-MAR,JUN MON-FRI").rows;
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0].meaning, "minutes 0, 1, 2, 3, 10, 11 and 20");
  EXPECT_EQ(rows[0].values, "0-3, 10, 11, 20");
  EXPECT_EQ(rows[2].meaning, "every day");
  EXPECT_EQ(rows[2].values, "");
  EXPECT_EQ(rows[3].values, "JAN-MAR, JUN");
  EXPECT_EQ(rows[4].token, u"MON-FRI");
  EXPECT_EQ(rows[4].values, "MON-FRI");

  // A field that fails to parse still gets its row, marked failing and pointing to the error
  // message. A wrong field count gives no rows at all, and a macro gets the five rows of its
  // expansion.
  const auto failing = analyze("0 25 * * *");
  ASSERT_EQ(failing.rows.size(), 5u);
  EXPECT_TRUE(failing.rows[1].failing);
  EXPECT_EQ(failing.rows[1].meaning, "See the error above.");
  EXPECT_TRUE(analyze("0 9 * *").rows.empty());
  EXPECT_EQ(analyze("@daily").rows.size(), 5u);
}

TEST(CronBuilder, AppliesOrExplains) {
  const auto line = u"CRON_TZ=UTC 0 9 * * 1-5 /bin/job";
  // Arguments are the field index, the mode and up to two operands. Interval "0","6" on the hour
  // field writes "0/6", that is, start at 0 and step 6.
  EXPECT_EQ(applyBuilder(line, 1, BuilderMode::Interval, u"0", u"6").line, u"CRON_TZ=UTC 0 0/6 * * 1-5 /bin/job");
  EXPECT_EQ(applyBuilder(line, 4, BuilderMode::Every, u"", u"").line, u"CRON_TZ=UTC 0 9 * * * /bin/job");
  EXPECT_EQ(applyBuilder(line, 0, BuilderMode::Specific, u"0,30", u"").line, u"CRON_TZ=UTC 0,30 9 * * 1-5 /bin/job");
  // A space inside the list is rejected, so the list must be written without spaces.
  EXPECT_EQ(applyBuilder(line, 0, BuilderMode::Specific, u"0, 30", u"").error,
            "Use whole numbers, or a comma-separated list for specific values.");
  EXPECT_EQ(applyBuilder(line, 1, BuilderMode::Range, u"9", u"5").error, "The range start must not exceed its end.");
  EXPECT_EQ(applyBuilder(line, 1, BuilderMode::Interval, u"0", u"0").error, "The interval must be at least 1.");
  // The range is checked against the field's own bounds, so hour 30 gets the parser's out-of-range
  // message.
  EXPECT_EQ(applyBuilder(line, 1, BuilderMode::Range, u"9", u"30").error, "Hour: 30 is out of range. Use 0 to 23.");
}

}  // namespace
}  // namespace brambix::cron_calculator
