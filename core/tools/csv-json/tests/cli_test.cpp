/*
 * Runs the csv command through the command registry with given words and standard input, checking
 * the exit status, standard output and the summary or error text on standard error.
 */
#include <string>

#include <gtest/gtest.h>

#include "cli/registry.h"
#include "cli/tests/run_command.h"

namespace brambix::cli {
namespace {

using testing::Outcome;
using testing::run;

TEST(CsvCommand, ConvertsBothWaysWithTheStatus) {
  struct Case {
    std::vector<std::string> words;
    std::string input;
    std::string out;
    std::string err;
  };
  for (const Case& c : {
           // The input uses semicolons with no delimiter option, so the expected output depends on
           // the delimiter being detected.
           Case{{"csv", "to-json", "--compact", "--types"},
                "a;b\n1;x\n",
                "[{\"a\":1,\"b\":\"x\"}]\n",
                "1 row · 2 columns\n"},
           Case{{"csv", "to-json", "--compact", "--no-header", "--delimiter", "pipe"},
                "a|b",
                "[{\"column1\":\"a\",\"column2\":\"b\"}]\n",
                "1 row · 2 columns\n"},
           Case{{"csv", "to-json", "--nest", "--compact"},
                "t.0,t.1\nx,y\nz,",
                "[{\"t\":[\"x\",\"y\"]},{\"t\":[\"z\"]}]\n",
                "2 rows · 1 column\n"},
           Case{{"csv", "to-csv"}, "[[1,2],[3]]", "column1,column2\n1,2\n3,\n", "2 rows · 2 columns\n"},
           Case{{"csv", "to-csv", "--bom", "--delimiter", "tab", "--no-flatten"},
                "{\"a\":{\"b\":1}}",
                "\xEF\xBB\xBF"
                "a\n\"{\"\"b\"\":1}\"\n",
                "1 row · 1 column\n"},
           Case{{"csv", "detect"}, "a;b;c\n", "Semicolon (;)\n", ""},
       }) {
    const Outcome r = run(c.words, c.input);
    EXPECT_EQ(r.status, kExitOk) << c.words[1] << r.err;
    EXPECT_EQ(r.out, c.out) << c.input;
    EXPECT_EQ(r.err, c.err) << c.input;
  }
}

// Truncated input reports a line and column prefix before the reader's message; input that parses
// but is not strict JSON gets the message alone.
TEST(CsvCommand, RefusesInvalidJsonWithTheReadersMessage) {
  const Outcome r = run({"csv", "to-csv"}, "[1,");
  EXPECT_EQ(r.status, kExitFailure);
  EXPECT_EQ(r.err.rfind("Line 1, column ", 0), 0u) << r.err;
  EXPECT_NE(r.err.find("Invalid JSON: "), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(run({"csv", "to-csv"}, "[1,]").err, "Invalid JSON: The text is not strict JSON.\n");
}

}  // namespace
}  // namespace brambix::cli
