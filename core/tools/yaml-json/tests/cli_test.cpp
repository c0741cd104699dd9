/*
 * Runs the config commands through the CLI with text on standard input. Conversions and detection
 * must exit OK with the exact standard output. Failures must exit with an error and the exact
 * message on standard error.
 */
#include <string>

#include <gtest/gtest.h>

#include "cli/registry.h"
#include "cli/tests/run_command.h"

namespace brambix::cli {
namespace {

using testing::Outcome;
using testing::run;

TEST(ConfigCommand, ConvertsBetweenJsonEnvAndProperties) {
  struct Case {
    std::vector<std::string> words;
    std::string input;
    std::string out;
  };
  for (const Case& c : {
           // With no --indent the JSON is written with two spaces, and env values stay text.
           Case{{"config", "convert", "--from", "env"}, "PORT=3000\n", "{\n  \"PORT\": \"3000\"\n}\n"},
           Case{{"config", "convert", "--from", "properties", "--indent", "4"},
                "servers[0]=x",
                "{\n    \"servers\": [\n        \"x\"\n    ]\n}\n"},
           Case{{"config", "convert", "--to", "env", "--separator", "_"},
                "{\"database\":{\"maxPool\":10}}",
                "DATABASE_MAX_POOL=10\n"},
           Case{{"config", "convert", "--from", "env", "--to", "properties"}, "A_B='x y'", "A_B=x y\n"},
           Case{{"config", "detect"}, "a: 1\n", "yaml\n"},
       }) {
    const Outcome r = run(c.words, c.input);
    EXPECT_EQ(r.status, kExitOk) << r.err;
    EXPECT_EQ(r.out, c.out) << c.input;
  }
}

TEST(ConfigCommand, FailsWithLocatedMessages) {
  struct Case {
    std::vector<std::string> words;
    std::string input;
    std::string err;
  };
  for (const Case& c : {
           Case{{"config", "convert", "--from", "env"},
                "A=\"x\"y",
                "Line 1, column 6: Unexpected text after the closing quote of A.\n"},
           Case{{"config", "convert", "--to", "env"},
                "[1,2]",
                ".env needs an object at the top level. The input is an array.\n"},
           Case{{"config", "detect"}, "x", "Could not tell the format of this text.\n"},
       }) {
    const Outcome r = run(c.words, c.input);
    EXPECT_EQ(r.status, kExitFailure);
    EXPECT_EQ(r.err, c.err);
  }
  // Only the start of the message is checked: it must begin with a line and column, whatever the
  // column is.
  EXPECT_EQ(run({"config", "convert"}, "{\"a\":").err.rfind("Line 1, column ", 0), 0u);
}

}  // namespace
}  // namespace brambix::cli
