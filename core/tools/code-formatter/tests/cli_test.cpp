/*
 * Runs the command line on the given standard input and checks its exit status and output streams.
 */
#include <gtest/gtest.h>

#include "cli/tests/run_command.h"

namespace brambix::cli {
namespace {

using testing::Outcome;
using testing::run;

// Success output ends in an added newline; a failed minify gives status 1, empty standard output
// and the message on standard error; an unknown language name gives status 2.
TEST(CodeFormatterCommand, MinifiesEachLanguageOrFailsWithTheMessage) {
  Outcome r = run({"format", "minify", "--language", "css"}, ".a { color: red; }\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, ".a{color:red}\n");

  r = run({"format", "minify", "--language", "javascript"}, "let a = 1\nlet b = 2\n");
  EXPECT_EQ(r.out, "let a=1\nlet b=2\n");

  r = run({"code-formatter", "minify"}, "<p> a </p>\n<p>b</p>");
  EXPECT_EQ(r.out, "<p> a </p><p>b</p>\n");

  r = run({"format", "minify", "--language", "sql"}, "select 'x");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("Unterminated quoted value in the SQL."), std::string::npos);

  r = run({"format", "minify", "--language", "cobol"}, "x");
  EXPECT_EQ(r.status, 2);
}

}  // namespace
}  // namespace brambix::cli
