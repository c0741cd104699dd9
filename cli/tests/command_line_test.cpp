/*
 * Runs whole commands in memory through testing::run and checks statuses, standard output and
 * error text. The tests cover the bytes tool's arguments and line input, usage failures, and help.
 * They also cover Invocation's input readers (whole text, fixed-size pieces, lines) and the rule
 * that a failed output is reported once.
 */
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
  // 1536 is 1.5 × 1024, printed with two decimals as "1.50 KB".
  const Outcome r = run({"bytes", "1536"});
  EXPECT_EQ(r.status, kExitOk);
  EXPECT_EQ(r.out, "1.50 KB\n");
}

TEST(CommandLine, BytesReadsOneCountPerLineAndLocatesABadLine) {
  // With no COUNT, standard input is read one count per line. "\r\n" endings are accepted and a
  // blank line prints nothing. 1048575 is one byte short of 1024 × 1024, and it prints as "1024.0
  // KB", not in MB.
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
  EXPECT_NE(r.out.find("brambix bytes [COUNT]"), std::string::npos);
}

TEST(CommandLine, ReadInputTakesAFileOrStandardInputAndNamesAnUnreadableFile) {
  const std::string path = ::testing::TempDir() + "brambix-read-input.txt";
  // The trailing 0xff byte checks that file contents come back byte for byte, with no text
  // conversion.
  std::ofstream(path, std::ios::binary) << "from a file\n\xff";
  std::istringstream in("from standard input");
  std::ostringstream out, err;
  Invocation call("test", in, out, err);

  auto fromFile = call.readInput(path);
  ASSERT_TRUE(fromFile.ok());
  EXPECT_EQ(fromFile.value(), "from a file\n\xff");

  auto fromStdin = call.readInput("-");
  ASSERT_TRUE(fromStdin.ok());
  EXPECT_EQ(fromStdin.value(), "from standard input");

  // TempDir names a directory, so opening succeeds as a path but reading fails with "Is a
  // directory".
  for (const std::string& unreadable : {std::string("/no/such/file"), ::testing::TempDir()}) {
    auto missing = call.readInput(unreadable);
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().message,
              "Cannot read " + unreadable +
                  (unreadable == "/no/such/file" ? ": No such file or directory" : ": Is a directory"));
  }
}

// Pieces cut anywhere and lines split across pieces give back the input exactly.
TEST(CommandLine, InputInPiecesAndLines) {
  const std::string path = ::testing::TempDir() + "brambix-input-pieces.txt";
  std::string text;
  // Every third number, starting with 0, ends in "\r\n" and the rest in "\n". The text ends
  // without a line break.
  for (int i = 0; i < 30000; ++i) text += std::to_string(i) + (i % 3 ? "\n" : "\r\n");
  text += "last without a break";
  std::ofstream(path, std::ios::binary) << text;
  std::istringstream in(text);
  std::ostringstream out, err;
  Invocation call("test", in, out, err);

  for (const std::string& source : {path, std::string("-")}) {
    auto pieces = call.openInput(source);
    ASSERT_TRUE(pieces.ok());
    std::string joined;
    std::size_t count = 0;
    // A piece size of 4093 cuts through lines. The count is size / 4093 + 1 full and partial
    // pieces, and a complete read is expected to answer false.
    EXPECT_FALSE(pieces.value().eachPiece(4093, [&](const char* data, std::size_t size) {
      joined.append(data, size);
      ++count;
    }));
    EXPECT_TRUE(joined == text) << source;
    EXPECT_EQ(count, text.size() / 4093 + 1) << source;
  }

  auto lines = call.openInput(path);
  ASSERT_TRUE(lines.ok());
  std::string joined;
  EXPECT_FALSE(lines.value().eachLine([&](std::string_view line) {
    joined.append(line).append("\n");
    return true;
  }));
  // Lines split only at "\n", so the "\r" of a "\r\n" stays in the line. The final unterminated
  // line is still delivered, which is why one "\n" is added to the expected text.
  EXPECT_TRUE(joined == text + "\n");
}

// A closed or full standard output is reported once, with status 1, however many
// writes come after it.
TEST(CommandLine, FailedOutputIsReportedOnce) {
  std::string counts;
  for (int i = 0; i < 5000; ++i) counts += std::to_string(i) + "\n";
  for (std::size_t room : {0, 5, 4000}) {
    // Standard output accepts exactly room bytes. What gets through equals the first room bytes of
    // an unlimited run, followed by one error line.
    const Outcome r = run({"bytes"}, counts, room);
    EXPECT_EQ(r.status, kExitFailure) << room;
    EXPECT_EQ(r.err, "Failed to write the output.\n") << room;
    EXPECT_EQ(r.out, run({"bytes"}, counts).out.substr(0, room));
  }
  // "1.50 KB\n" is 8 bytes, so a room of 3 makes even a one-line output fail.
  EXPECT_EQ(run({"bytes", "1536"}, "", 3).err, "Failed to write the output.\n");

  // A verb that goes on writing after the failure is still reported once.
  testing::FailingOutput closed(2);
  std::ostream out(&closed);
  std::istringstream in;
  std::ostringstream err;
  Invocation call("test", in, out, err);
  EXPECT_TRUE(call.write("ab"));
  EXPECT_FALSE(call.write("c"));
  EXPECT_FALSE(call.write("d"));
  EXPECT_EQ(call.finish(kExitOk), kExitFailure);
  EXPECT_EQ(call.finish(kExitUsage), kExitUsage);
  EXPECT_EQ(err.str(), "Failed to write the output.\n");
}

}  // namespace
}  // namespace brambix::cli
