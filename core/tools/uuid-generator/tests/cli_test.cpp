/*
 * Runs the uuid command with fixed random bytes from --random-hex and a fixed --time, so that
 * outputs are exact, and checks the refusals. Tool failures exit 1 with the message; bad option
 * values exit 2 with usage text and no output.
 */
#include <gtest/gtest.h>

#include "cli/tests/run_command.h"

namespace brambix::cli {
namespace {

using testing::run;

TEST(UuidCommand, GeneratesFromFixedBytesAndTime) {
  struct Case {
    std::vector<std::string> words;
    std::string out;
  };
  for (const Case& c : {
           // A single 00 byte yields an all-zero UUID apart from the version nibble 4 and the
           // variant bits.
           Case{{"uuid", "v4", "--random-hex", "00"}, "00000000-0000-4000-8000-000000000000\n"},
           Case{{"uuid", "v7", "--time", "1645557742000", "--count", "2", "--random-hex", "0cc318c4dc0c0c07398f"},
                "017f22e2-79b0-7cc3-98c4-dc0c0c07398f\n017f22e2-79b0-7cc3-98c4-dc0c0c07398f\n"},
           Case{{"uuid", "v1", "--time", "1645557742000", "--random-hex", "33c89f6bdeced846"},
                "c232ab00-9414-11ec-b3c8-9f6bdeced846\n"},
           Case{{"uuid", "ulid", "--time", "1469918176385", "--random-hex", "d6764c61efb99302bd5b"},
                "01ARYZ6S41TSV4RRFFQ69G5FAV\n"},
           Case{{"uuid", "v5", "hello"}, "9342d47a-1bab-5709-9869-c840b2eac501\n"},
           Case{{"uuid", "v3", "--namespace", "URL", "https://example.com/a?b=1"},
                "2b21ea5b-95eb-3b8f-a305-a905c75f0f12\n"},
           Case{{"uuid", "inspect", "01ARYZ6S41TSV4RRFFQ69G5FAV"}, "Type: ULID\nTimestamp: 2016-07-30T22:36:16.385Z\n"},
       }) {
    const auto r = run(c.words);
    EXPECT_EQ(r.status, 0) << r.err;
    // words[1] names the verb when a case fails.
    EXPECT_EQ(r.out, c.out) << c.words[1];
  }
}

TEST(UuidCommand, ReportsBadCountsNamespacesIdsAndRandomBytes) {
  struct Case {
    std::vector<std::string> words;
    int status;
    std::string err;
  };
  for (const Case& c : {
           Case{{"uuid", "v5", "--namespace", "nope", "x"}, 1, "Namespace must be a valid UUID\n"},
           Case{{"uuid", "inspect", "8ZZZZZZZZZZZZZZZZZZZZZZZZZ"}, 1, "Not a valid UUID or ULID\n"},
           Case{{"uuid", "v7", "--time", "-1"}, 1, "Time must be between 0 and 281474976710655 milliseconds\n"},
           Case{{"uuid", "v1", "--time", "103072857660685"},
                1,
                "Time must be between 0 and 103072857660684 milliseconds\n"},
       }) {
    const auto r = run(c.words);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.err, c.err);
  }
  // A count the command line cannot use is refused, never replaced by the default.
  for (const char* count : {"0", "2.5", "5000", "x", "-3"}) {
    const auto refused = run({"uuid", "v4", "--count", count});
    EXPECT_EQ(refused.status, 2) << count;
    EXPECT_EQ(refused.err, std::string("brambix uuid: --count takes a whole number from 1 to 1000, not '") + count +
                               "'. Run 'brambix uuid --help' for usage.\n");
    EXPECT_EQ(refused.out, "");
  }
  EXPECT_EQ(run({"uuid", "v7", "--time", "12x"}).status, 2);
  const auto badHex = run({"uuid", "v4", "--random-hex", "abc"});
  EXPECT_EQ(badHex.status, 2);
  EXPECT_NE(badHex.err.find("hex digit pairs"), std::string::npos);
}

}  // namespace
}  // namespace brambix::cli
