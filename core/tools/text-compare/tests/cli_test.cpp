/*
 * Runs diff stats on two temporary files and checks the exact readable JSON, including key order,
 * indentation and the trailing newline.
 */
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "cli/tests/run_command.h"

namespace brambix::text_compare {
namespace {

TEST(TextCompareCommand, StatsAreReadableJson) {
  const auto dir = ::testing::TempDir();
  // Writes text to a file in the test's temp directory and returns its path. Binary mode keeps the
  // bytes exactly as given.
  const auto write = [&](const char* name, const char* text) {
    const std::string path = dir + name;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fputs(text, file);
    std::fclose(file);
    return path;
  };
  const auto r = cli::testing::run(
      {"diff", "stats", write("stats_a.txt", "a\nb\nc\n"), write("stats_b.txt", "a\nB\nc\nd \xC3\xA9\n")});
  EXPECT_EQ(r.status, 0) << r.err;
  // Both texts end in a newline, so the original's three lines split into four and the last empty
  // lines match. 3 unchanged lines out of the longer side's 5 gives 60. The second text's figures
  // count one more byte than characters.
  EXPECT_EQ(r.out,
            "{\n  \"similarity\": 60,\n  \"equal\": false,\n  \"added\": 1,\n  \"removed\": 0,\n  \"modified\": 1,\n"
            "  \"unchanged\": 3,\n  \"original\": {\n    \"lines\": 4,\n    \"characters\": 6,\n    \"words\": 3,\n"
            "    \"bytes\": 6\n  },\n  \"modifiedText\": {\n    \"lines\": 5,\n    \"characters\": 10,\n"
            "    \"words\": 5,\n    \"bytes\": 11\n  }\n}\n");
}

}  // namespace
}  // namespace brambix::text_compare
