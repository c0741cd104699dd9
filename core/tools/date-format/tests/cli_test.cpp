/*
 * Runs the date-format subcommand end to end through the shared command runner and checks its
 * stdout, stderr and exit status. It covers four things: reading a format into JSON parts, writing
 * it in another dialect with warnings on stderr, previewing a fixed instant, and rejecting an
 * impossible date or an unknown dialect with status 2.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/tests/run_command.h"

namespace brambix::cli {
namespace {

using testing::Outcome;
using testing::run;

TEST(DateFormatCommand, ReadsWritesAndPreviews) {
  // Go's .999 reads as one fraction part: 3 digits, trailing zeros trimmed, separator ".".
  // Detected is false because --from named the dialect.
  const Outcome read = run({"date-format", "read", "--from", "go", ".999"});
  EXPECT_EQ(read.out,
            "{\n  \"dialect\": \"go\",\n  \"detected\": false,\n  \"parts\": [\n    {\n      \"kind\": \"fraction\",\n"
            "      \"digits\": 3,\n      \"trim\": true,\n      \"sep\": \".\",\n      \"src\": \".999\"\n    }\n  ],\n"
            "  \"warnings\": []\n}\n");
  const Outcome written = run({"date-format", "write", "--to", "python", "2006-01-02 .999"});
  EXPECT_EQ(written.out, "%Y-%m-%d .%f\n");
  EXPECT_EQ(written.err,
            "Python %f always prints 6 digits (microseconds), not 3.\n"
            "Python has no fraction that drops trailing zeros. Used %f (fixed digits).\n");
  // The writer runs for the source dialect too.
  EXPECT_EQ(run({"date-format", "write", "--to", "java", "--from", "java", "yyyy'T'"}).out, "yyyy'T'\n");
  EXPECT_EQ(run({"date-format", "preview", "--dialect", "php", "--at", "2024-02-29T13:05:09.045", "--utc",
                 "D jS H:i:s.v T P"})
                .out,
            "Thu 29th 13:05:09.045 UTC +00:00\n");
  // February 30 is not a real date, so preview fails with status 2 instead of printing.
  EXPECT_EQ(run({"date-format", "preview", "--dialect", "c", "--at", "2024-02-30T00:00:00", "%F"}).status, 2);
  EXPECT_EQ(run({"date-format", "write", "--to", "cobol", "%F"}).status, 2);
}

}  // namespace
}  // namespace brambix::cli
