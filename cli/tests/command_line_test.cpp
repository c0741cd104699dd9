#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "cli/registry.h"
#include "cli/tests/run_command.h"

namespace brambix::cli {
namespace {

using testing::Outcome;
using testing::run;

TEST(CommandLine, BytesPrintsTheSizeText) {
  const Outcome r = run({"bytes", "1536"});
  EXPECT_EQ(r.status, kExitOk);
  EXPECT_EQ(r.out, "1.50 KB\n");
}

TEST(CommandLine, BytesReadsOneCountPerLineAndLocatesABadLine) {
  Outcome r = run({"bytes"}, "1023\r\n10240\n\n1048575\n");
  EXPECT_EQ(r.status, kExitOk);
  EXPECT_EQ(r.out, "1023 B\n10.0 KB\n1024.0 KB\n");

  r = run({"bytes"}, "1\nlots\n");
  EXPECT_EQ(r.status, kExitFailure);
  EXPECT_EQ(r.out, "1 B\n");
  EXPECT_EQ(r.err, "Line 2, column 1: 'lots' is not a number\n");
}

TEST(CommandLine, UsageErrorsExitWithTwo) {
  for (const auto& words : std::vector<std::vector<std::string>>{
           {}, {"no-such-tool"}, {"bytes", "abc"}, {"bytes", "1", "2"}, {"bytes", "1e999"}}) {
    const Outcome r = run(words);
    EXPECT_EQ(r.status, kExitUsage) << (words.empty() ? "" : words[0]);
    EXPECT_FALSE(r.err.empty());
    EXPECT_TRUE(r.out.empty());
  }
}

TEST(CommandLine, HelpListsToolsAndVerbs) {
  Outcome r = run({"--help"});
  EXPECT_EQ(r.status, kExitOk);
  EXPECT_NE(r.out.find("bytes"), std::string::npos);
  r = run({"bytes", "--help"});
  EXPECT_EQ(r.status, kExitOk);
  EXPECT_NE(r.out.find("brambix bytes <count>"), std::string::npos);
}

TEST(CommandLine, ReadInputTakesAFileOrStandardInputAndNamesAnUnreadableFile) {
  const std::string path = ::testing::TempDir() + "brambix-read-input.txt";
  std::ofstream(path, std::ios::binary) << "from a file\n\xff";
  std::istringstream in("from standard input");
  std::ostringstream out, err;
  Invocation call{"test", {}, in, out, err};

  auto fromFile = readInput(call, path);
  ASSERT_TRUE(fromFile.ok());
  EXPECT_EQ(fromFile.value(), "from a file\n\xff");

  auto fromStdin = readInput(call, "-");
  ASSERT_TRUE(fromStdin.ok());
  EXPECT_EQ(fromStdin.value(), "from standard input");

  auto missing = readInput(call, "/no/such/file");
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error().message, "Cannot read /no/such/file: No such file or directory");
}

}  // namespace
}  // namespace brambix::cli
