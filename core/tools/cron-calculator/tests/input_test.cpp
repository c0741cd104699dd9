/*
 * Checks how a pasted line is split into its cron expression, trailing command, time-zone prefix
 * and AWS flag, and how one field is rewritten in place. start and end must be half-open offsets
 * into the original line that select exactly the expression. Text that is not recognised as cron
 * is returned whole as the expression, with no command.
 */
#include "core/tools/cron-calculator/input.h"

#include <gtest/gtest.h>

namespace brambix::cron_calculator {
namespace {

TEST(CronInput, FindsTheExpressionInPastedLines) {
  const struct {
    std::u16string_view line;
    std::u16string_view expression;
    std::optional<std::u16string> command;
    std::optional<std::u16string> zone;
    bool aws;
  } cases[] = {
      {u"0 9 * * 1-5 /usr/bin/backup.sh", u"0 9 * * 1-5", u"/usr/bin/backup.sh", {}, false},
      {u"  - cron: '0 9 * * 1-5'  # weekdays", u"0 9 * * 1-5", {}, {}, false},
      {u"schedule: \"*/5 * * * *\"", u"*/5 * * * *", {}, {}, false},
      {u"cron(0 12 * * ? *)", u"0 12 * * ? *", {}, {}, true},
      {u"CRON_TZ=Europe/Berlin 0 9 * * *", u"0 9 * * *", {}, u"Europe/Berlin", false},
      {u"\u00A00 0 * * *\u00A0run", u"0 0 * * *", u"run", {}, false},
      {u"@daily /bin/a b", u"@daily", u"/bin/a b", {}, false},
      {u"0 0 9 ? * MON#2 2025 job", u"0 0 9 ? * MON#2 2025", u"job", {}, false},
      {u"every day at noon", u"every day at noon", {}, {}, false},
  };
  for (const auto& c : cases) {
    const auto input = readCronInput(c.line);
    EXPECT_EQ(input.expression, c.expression);
    EXPECT_EQ(c.line.substr(input.start, input.end - input.start), c.expression);
    EXPECT_EQ(input.command, c.command);
    EXPECT_EQ(input.timeZone, c.zone);
    EXPECT_EQ(input.aws, c.aws);
  }
}

TEST(CronInput, ReplacesOneFieldAndKeepsWhatSurroundsIt) {
  // A macro is first expanded into its five fields, then field 1 (the hour) is replaced.
  EXPECT_EQ(replaceCronField(u"@daily", 1, u"5"), u"0 5 * * *");
  // The doubled space between fields comes back as one space, while the quotes and YAML around the
  // expression are kept.
  EXPECT_EQ(replaceCronField(u"- cron: '0  9 * * 1-5'", 0, u"30"), u"- cron: '30 9 * * 1-5'");
  EXPECT_EQ(replaceCronField(u"TZ=UTC 0 9 * * * /job", 4, u"MON"), u"TZ=UTC 0 9 * * MON /job");
  // An index past the last field leaves the text unchanged.
  EXPECT_EQ(replaceCronField(u"0 9 * * *", 9, u"1"), u"0 9 * * *");
}

}  // namespace
}  // namespace brambix::cron_calculator
