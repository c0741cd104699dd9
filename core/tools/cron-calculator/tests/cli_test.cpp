/*
 * Runs the cron subcommands end to end through the shared command runner and checks each exact
 * stdout, stderr and exit status. The describe, read and replace cases show that a pasted line's
 * TZ or CRON_TZ prefix and trailing command are kept around the expression. The next cases show
 * zone handling, the error for a schedule that never runs, and that bad arguments exit with status
 * 2 while a schedule with no runs exits with 1.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/tests/run_command.h"

namespace brambix::cli {
namespace {

using testing::Outcome;
using testing::run;

TEST(CronCommand, DescribesReadsAndReplaces) {
  const Outcome described = run({"cron", "describe", "@daily /bin/backup"});
  EXPECT_EQ(described.status, 0) << described.err;
  EXPECT_EQ(described.out,
            "At 00:00, every day\nRead as Standard cron (5 fields). Same as 0 0 * * *.\n"
            "Minute\t0\tminute 0\t0\nHour\t0\thour 0\t0\nDay of month\t*\tevery day\t\n"
            "Month\t*\tevery month\t\nDay of week\t*\tevery day of the week\t\n");
  // The "--" keeps the argument, which starts with "-", from being read as an option; start 21 and
  // end 32 are half-open UTF-16 offsets of "0 9 * * 1-5" inside the quoted line, past "- cron: '"
  // and the "CRON_TZ=UTC " prefix.
  const Outcome read = run({"cron", "read", "--", "- cron: 'CRON_TZ=UTC 0 9 * * 1-5'"});
  EXPECT_EQ(read.out,
            "{\n  \"expression\": \"0 9 * * 1-5\",\n  \"start\": 21,\n  \"end\": 32,\n  \"command\": null,\n"
            "  \"timeZone\": \"UTC\",\n  \"aws\": false\n}\n");
  EXPECT_EQ(run({"cron", "replace", "TZ=UTC 0 9 * * * /job", "4", "MON"}).out, "TZ=UTC 0 9 * * MON /job\n");
  // A five-field expression has no field 5, so the command exits with usage status 2.
  EXPECT_EQ(run({"cron", "replace", "0 9 * * *", "5", "1"}).status, 2);
}

TEST(CronCommand, NextRunsInAZoneWithOffsets) {
  const Outcome berlin = run({"cron", "next", "0 9 * * MON-FRI", "--from", "2024-03-29T12:00:00+01:00", "--count", "3",
                              "--zone", "Europe/Berlin"});
  EXPECT_EQ(berlin.status, 0) << berlin.err;
  // 2024-03-29 is a Friday, so the first weekday run is Monday 1 April, after Berlin's clocks
  // moved to +02:00 on 31 March.
  EXPECT_EQ(berlin.out, "2024-04-01T09:00:00+02:00\n2024-04-02T09:00:00+02:00\n2024-04-03T09:00:00+02:00\n");
  // The prefix wins over --zone; UTC is written +00:00, never Z.
  EXPECT_EQ(run({"cron", "next", "CRON_TZ=UTC 0 0 1 1 *", "--from", "2024-06-01T00:00:00Z", "--count", "1", "--zone",
                 "Asia/Tokyo"})
                .out,
            "2025-01-01T00:00:00+00:00\n");

  const Outcome never = run({"cron", "next", "0 0 30 2 *"});
  EXPECT_EQ(never.status, 1);
  EXPECT_EQ(never.err,
            "This schedule never runs in the next 30 years. Check that the day and month can happen together. For "
            "example, February has no day 30.\n");
  EXPECT_EQ(run({"cron", "next", "TZ=../../etc/passwd 0 0 * * *"}).err,
            "Unknown time zone \"../../etc/passwd\" in the prefix. Use an IANA name such as Europe/Berlin.\n");
  EXPECT_EQ(run({"cron", "next", "@reboot"}).err,
            "@reboot runs once when cron starts. It has no time schedule, so there are no next runs to show.\n");
  EXPECT_EQ(run({"cron", "next", "* * * * *", "--from", "yesterday"}).status, 2);
  // The count must be a whole number: "5x" is rejected, and so are both 0 and 1001.
  for (const char* count : {"0", "1001", "5x"})
    EXPECT_EQ(run({"cron", "next", "* * * * *", "--count", count}).status, 2);
}

}  // namespace
}  // namespace brambix::cli
