/*
 * Pins down parseCron's behaviour: every error message word for word with the index of the failing
 * field, how the dialect is picked, how day-of-week numbers fold to 0-6, and when the two day
 * fields are ORed. Errors that concern the whole expression, such as blank input, macros or a
 * wrong field count, report field index -1. Otherwise the index is the field's position in the
 * expression's own layout, so Quartz's day of week is 5 and its year is 6.
 */
#include "core/tools/cron-calculator/schedule.h"

#include <gtest/gtest.h>

#include "core/lib/text/utf16.h"

namespace brambix::cron_calculator {
namespace {

ParseResult parse(std::string_view expression, bool aws = false) {
  return parseCron(text::utf8ToUtf16(expression), aws);
}

TEST(CronParse, EveryMessageVerbatim) {
  // message is compared exactly, and field is the expected ParseResult::fieldIndex.
  const struct {
    const char* expression;
    bool aws;
    const char* message;
    int field;
  } cases[] = {
      {"  ", false, "Enter a cron expression, such as 0 9 * * 1-5 or @daily.", -1},
      {"@reboot", false,
       "@reboot runs once when cron starts. It has no time schedule, so there are no next runs to show.", -1},
      {"@every", false,
       "Unknown macro \"@every\". Use @yearly, @annually, @monthly, @weekly, @daily, @midnight, or @hourly.", -1},
      {"0 9 * *", false,
       "Expected 5 fields (minute hour day-of-month month day-of-week), or 6 to 7 with seconds first. Found 4.", -1},
      {"0 9 * * *", true,
       "AWS cron expressions have 6 fields (minute hour day-of-month month day-of-week year). Found 5.", -1},
      {"61 * * * *", false, "Minute: 61 is out of range. Use 0 to 59.", 0},
      {"? * * * *", false, "Minute: \"?\" only works in the day-of-month and day-of-week fields.", 0},
      {"0 1,,2 * * *", false, "Hour: a list has an empty item. Remove the extra comma.", 1},
      {"0 0 L-31 * *", false, "Day of month: the offset in \"L-31\" must be 1 to 30.", 2},
      {"0 0 * * MON#6", false, "Day of week: the number after \"#\" in \"MON#6\" must be 1 to 5.", 4},
      {"5L * * * *", false,
       "Minute: \"5L\" uses L, W, or #. These only work in the day-of-month and day-of-week fields.", 0},
      {"*/5/2 * * * *", false, "Minute: \"*/5/2\" has more than one \"/\".", 0},
      {"*/0 * * * *", false, "Minute: the step in \"*/0\" must be a whole number of 1 or more.", 0},
      {"1-2-3 * * * *", false, "Minute: \"1-2-3\" is not a valid range. Write it as start-end, as in 1-5.", 0},
      {"5- * * * *", false, "Minute: \"5-\" is not a valid range. Write it as start-end, as in 1-5.", 0},
      {"0 17-9 * * *", false,
       "Hour: the range 17-9 goes backward. Write the smaller value first, or split it into two ranges.", 1},
      {"0 0 1 13 *", false, "Month: 13 is out of range. Use 1 to 12.", 3},
      {"0 0 1 FOO *", false, "Month: \"FOO\" is not a month name. Use JAN to DEC, or 1 to 12.", 3},
      {"0 0 * * 8", false, "Day of week: 8 is out of range. Use 0 to 7 (0 and 7 are Sunday).", 4},
      {"0 0 0 ? * 0", false, "Day of week: 0 is out of range. Use 1 to 7 (1 is Sunday).", 5},
      {"0 0 * * FUN", false, "Day of week: \"FUN\" is not a day name. Use SUN to SAT, or 0 to 7 (0 and 7 are Sunday).",
       4},
      {"x * * * *", false, "Minute: \"x\" is not a number. Use 0 to 59.", 0},
      {"0 0 0 1 1 ? 1969", false, "Year: 1969 is out of range. Use 1970 to 2099.", 6},
  };
  for (const auto& c : cases) {
    const auto result = parse(c.expression, c.aws);
    ASSERT_FALSE(result.ok) << c.expression;
    EXPECT_EQ(result.error, c.message) << c.expression;
    EXPECT_EQ(result.fieldIndex, c.field) << c.expression;
  }
}

TEST(CronParse, PicksTheDialectByFieldCountAndQuestionMark) {
  // Five fields read as Standard, and six as Seconds unless a "?" or "#" marks them as Quartz.
  // Seven fields read as Quartz, and the aws flag selects Aws.
  EXPECT_EQ(parse("0 9 * * 1").schedule.dialect, Dialect::Standard);
  EXPECT_EQ(parse("0 0 9 * * 1").schedule.dialect, Dialect::Seconds);
  EXPECT_EQ(parse("0 0 9 ? * MON#2").schedule.dialect, Dialect::Quartz);
  EXPECT_EQ(parse("0 0 9 * * ? 2030").schedule.dialect, Dialect::Quartz);
  EXPECT_EQ(parse("0 12 * * ? *", true).schedule.dialect, Dialect::Aws);
  // Macros match in any case, but the schedule keeps the text as typed.
  const auto daily = parse("@Daily");
  ASSERT_TRUE(daily.ok);
  EXPECT_EQ(*daily.schedule.macro, u"@Daily");
  EXPECT_EQ(daily.schedule.expanded, u"0 0 * * *");
}

TEST(CronParse, FoldsWeekdaysBeforeSortingAndReadsSpecialDays) {
  // 0-based dialects: 7 is Sunday; Quartz: 1 is Sunday.
  EXPECT_EQ(parse("0 0 * * 5-7").schedule.fields[4].values, (std::vector<int>{0, 5, 6}));
  EXPECT_EQ(parse("0 0 0 ? * 1/2").schedule.fields[5].values, (std::vector<int>{0, 2, 4, 6}));
  // A bare L in the day-of-week field means Saturday, 6, in both numberings.
  EXPECT_EQ(parse("0 0 * * L").schedule.fields[4].values, (std::vector<int>{6}));
  EXPECT_EQ(parse("0 0 0 ? * L").schedule.fields[5].values, (std::vector<int>{6}));
  const auto special = parse("0 0 15W * FRIL");
  ASSERT_TRUE(special.ok);
  EXPECT_EQ(special.schedule.fields[2].items[0].kind, ItemKind::NearestWeekday);
  EXPECT_EQ(special.schedule.fields[2].items[0].day, 15);
  EXPECT_EQ(special.schedule.fields[4].items[0].kind, ItemKind::LastDayOfWeek);
  EXPECT_EQ(special.schedule.fields[4].items[0].day, 5);
  // Special day kinds such as FRIL live only in items and add nothing to values.
  EXPECT_TRUE(special.schedule.fields[4].values.empty());
  EXPECT_EQ(parse("*/20 * * * *").schedule.fields[0].values, (std::vector<int>{0, 20, 40}));
  // A step from a number runs up to the field maximum only: 50, 55, and then 60 is past 59.
  EXPECT_EQ(parse("50/5 * * * *").schedule.fields[0].values, (std::vector<int>{50, 55}));
}

TEST(CronParse, DayOrOnlyInStandardWhenBothDayFieldsAreSet) {
  // Both day fields are restricted here, but a step based on "*" in the day of month counts as
  // unrestricted, so dayOr stays false. The six-field form never ORs the day fields.
  EXPECT_TRUE(parse("0 0 13 * 5").schedule.dayOr);
  EXPECT_FALSE(parse("0 0 */2 * 1").schedule.dayOr);
  EXPECT_FALSE(parse("0 0 13 * *").schedule.dayOr);
  EXPECT_FALSE(parse("0 0 0 13 * 5").schedule.dayOr);
}

}  // namespace
}  // namespace brambix::cron_calculator
