/*
 * Runs the json command from end to end through run, which takes the command words and the
 * standard input text and returns the status, standard output and standard error. As the last test
 * shows, a third argument to run lets only that many output bytes through. The tests cover every
 * mode on one input, notices on standard error, located parse errors with status one, command-line
 * errors with status two, and standard output failing part way through.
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

TEST(JsonCommand, WritesEachOutputFromStandardInput) {
  const std::string input = R"({"b": [1, 2], "a": {"x": null}})";
  struct Case {
    std::vector<std::string> words;
    const char* out;
  };
  // The input has b before a, so these cases show that format keeps the input's key order while
  // sort reorders it. The cases also show that "json-viewer" is accepted as the command name as
  // well as "json".
  for (const Case& c : {
           // The default indentation is two spaces. --indent accepts tab, 2 or 4, either as a
           // separate word or in = form, and "-" names standard input.
           Case{{"json", "format"}, "{\n  \"b\": [\n    1,\n    2\n  ],\n  \"a\": {\n    \"x\": null\n  }\n}\n"},
           Case{{"json", "format", "--indent", "tab"},
                "{\n\t\"b\": [\n\t\t1,\n\t\t2\n\t],\n\t\"a\": {\n\t\t\"x\": null\n\t}\n}\n"},
           Case{{"json", "format", "--indent=4", "-"},
                "{\n    \"b\": [\n        1,\n        2\n    ],\n    \"a\": {\n        \"x\": null\n    }\n}\n"},
           Case{{"json", "minify"}, "{\"b\":[1,2],\"a\":{\"x\":null}}\n"},
           Case{{"json-viewer", "sort", "--indent", "2"},
                "{\n  \"a\": {\n    \"x\": null\n  },\n  \"b\": [\n    1,\n    2\n  ]\n}\n"},
           Case{{"json", "yaml"}, "b:\n  - 1\n  - 2\na:\n  x: null\n"},
           Case{{"json", "xml"}, "<root>\n  <b>1</b>\n  <b>2</b>\n  <a>\n    <x></x>\n  </a>\n</root>\n"},
           Case{{"json", "query", "b[*]"}, "[\n  1,\n  2\n]\n"},
           Case{{"json", "query", "$.a", "--indent", "4"}, "{\n    \"x\": null\n}\n"},
           Case{{"json", "paths"}, "b\nb[0]\nb[1]\na\na.x\n"},
           Case{{"json", "stats"}, "object \xC2\xB7 3 keys \xC2\xB7 depth 2\n"},
       }) {
    const Outcome r = run(c.words, input);
    EXPECT_EQ(r.status, kExitOk) << c.words[1] << r.err;
    EXPECT_EQ(r.out, c.out) << c.words[1];
    // This input needs no repair and has no number above 2^53, so a success prints nothing on
    // standard error.
    EXPECT_EQ(r.err, "") << c.words[1];
  }
}

TEST(JsonCommand, ReadsAFileAndPrintsNoticesToStandardError) {
  const std::string path = ::testing::TempDir() + "brambix-json-cli.txt";
  // The single quotes and True make this a Python literal, which the reader repairs. Both numbers
  // are beyond 2^53, so the notice counts 2.
  std::ofstream(path, std::ios::binary) << "{'a': True, 'n': 12345678901234567890, 'm': -98765432109876543210}";
  const Outcome r = run({"json", "minify", path});
  EXPECT_EQ(r.status, kExitOk);
  EXPECT_EQ(r.out, "{\"a\":true,\"n\":12345678901234567890,\"m\":-98765432109876543210}\n");
  // Notices go to standard error and the JSON goes to standard output, so the two streams stay
  // separate.
  EXPECT_EQ(r.err,
            "Repaired: converted from a Python literal.\n"
            "2 numbers are larger than 2^53. The output keeps them exact, but JavaScript and many JSON tools round "
            "them.\n");
  // 9007199254740993 is 2^53 + 1, the first integer above 2^53. With a count of 1 the notice uses
  // the singular.
  const Outcome one = run({"json", "stats"}, "[9007199254740993]");
  EXPECT_EQ(
      one.err,
      "1 number is larger than 2^53. The output keeps them exact, but JavaScript and many JSON tools round them.\n");
  // stats counts 0 keys for an array that holds only scalars.
  EXPECT_EQ(one.out, "array \xC2\xB7 0 keys \xC2\xB7 depth 1\n");
}

TEST(JsonCommand, FailsWithTheLocatedMessageAndStatusOne) {
  struct Case {
    std::vector<std::string> words;
    const char* input;
    const char* err;
  };
  for (const Case& c : {
           Case{{"json", "format"},
                "{\n  \"a\": 1,\n  \"b\": tru\n}",
                "Line 3, column 8: Unquoted text \"tru\". Put it in quotes if it is a string.\n"},
           Case{{"json", "minify"},
                "{\"a\": [1, 2",
                "Line 1, column 12: Expected \",\" or \"]\", but the input ended.\n"},
           Case{{"json", "query", "$.missing"}, "{}", "No match for this query.\n"},
           Case{{"json", "query", "$['a"}, "{}", "Invalid query syntax.\n"},
           Case{{"json", "query", "  "}, "{}", "Enter a query.\n"},
           Case{{"json", "stats", "/no/such/file.json"},
                "",
                "Cannot read /no/such/file.json: No such file or directory\n"},
       }) {
    const Outcome r = run(c.words, c.input);
    // Every failure, including a query with no match, exits with kExitFailure and writes nothing
    // to standard output.
    EXPECT_EQ(r.status, kExitFailure) << c.input;
    EXPECT_EQ(r.err, c.err) << c.input;
    EXPECT_EQ(r.out, "") << c.input;
  }
}

TEST(JsonCommand, RefusesAWrongCommandLineWithStatusTwo) {
  // These are refused: indent 3 (only 2, 4 and tab are allowed), --indent with no value, --indent
  // with yaml, two files, an unknown flag, query without its text, and an unknown mode.
  for (const auto& words : std::vector<std::vector<std::string>>{{"json", "format", "--indent", "3"},
                                                                 {"json", "format", "--indent"},
                                                                 {"json", "yaml", "--indent", "2"},
                                                                 {"json", "minify", "a.json", "b.json"},
                                                                 {"json", "format", "--wide"},
                                                                 {"json", "query"},
                                                                 {"json", "frobnicate"}}) {
    const Outcome r = run(words, "{}");
    EXPECT_EQ(r.status, kExitUsage) << words.back();
    // Every refusal names "brambix json" in its message on standard error.
    EXPECT_NE(r.err.find("brambix json"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
  // A wrong command line is refused before any input is read.
  EXPECT_EQ(run({"json", "stats", "/no/such/file.json", "more.json"}).err,
            "brambix json: unexpected argument 'more.json'. Run 'brambix json --help' for usage.\n");
  // --help exits with status 0 and prints the usage, which includes the query form.
  const Outcome help = run({"json", "--help"});
  EXPECT_EQ(help.status, kExitOk);
  EXPECT_NE(help.out.find("brambix json-viewer query <QUERY> [--indent 2|4|tab] [FILE]"), std::string::npos);
}

// The output is written in chunks while it is made; when standard output fails the
// writer stops there, and the failure is told once.
TEST(JsonCommand, FailedOutputIsReportedOnce) {
  // About 1.3 MB of text, so every writer produces far more than the 10 bytes allowed and fails in
  // the middle. The final 0 is there so the array does not end with a comma.
  std::string big = "[";
  for (int i = 0; i < 200000; ++i) big += std::to_string(i) + ",";
  big += "0]";
  for (const auto& words : std::vector<std::vector<std::string>>{
           {"json", "format"}, {"json", "paths"}, {"json", "yaml"}, {"json", "stats"}}) {
    // Exactly the first 10 bytes reach standard output, and the failure message appears once, not
    // once per chunk.
    const Outcome r = run(words, big, 10);
    EXPECT_EQ(r.status, kExitFailure) << words[1];
    EXPECT_EQ(r.err, "Failed to write the output.\n") << words[1];
    EXPECT_EQ(r.out.size(), 10u) << words[1];
  }
}

}  // namespace
}  // namespace brambix::cli
