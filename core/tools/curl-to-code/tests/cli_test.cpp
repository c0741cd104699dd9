/*
 * Runs the parse and code subcommands with a pasted command on standard input and checks each
 * run's exit status, standard output and standard error; notes go to standard error, and the code
 * or description goes to standard output.
 */
#include <string>

#include <gtest/gtest.h>

#include "cli/registry.h"
#include "cli/tests/run_command.h"

namespace brambix::cli {
namespace {

using testing::Outcome;
using testing::run;

TEST(CurlCommand, ParsePrintsTheDescriptionAndCodeWritesTheLanguage) {
  // -s lands in ignoredFlags, and -b a=1 becomes a Cookie header, which makes credentials true;
  // the piped jq text is left out.
  const Outcome parsed = run({"curl", "parse"}, "curl -sL -b a=1 https://e.com/x | jq .\n");
  EXPECT_EQ(parsed.status, kExitOk) << parsed.err;
  EXPECT_NE(parsed.out.find("\"method\": \"GET\""), std::string::npos) << parsed.out;
  EXPECT_NE(parsed.out.find("{\n      \"name\": \"Cookie\",\n      \"value\": \"a=1\"\n    }"), std::string::npos);
  EXPECT_NE(parsed.out.find("\"body\": null"), std::string::npos);
  EXPECT_NE(parsed.out.find("\"ignoredFlags\": [\n    \"-s\"\n  ]"), std::string::npos);
  EXPECT_NE(parsed.out.find("\"credentials\": true"), std::string::npos);

  const Outcome code = run({"curl-to-code", "code", "--lang", "python"}, "curl localhost:8080/items");
  EXPECT_EQ(code.status, kExitOk);
  EXPECT_EQ(code.err, "The URL has no scheme. curl uses http://, so the code does too.\n");
  EXPECT_NE(code.out.find("url = \"http://localhost:8080/items\"\n\nresponse = requests.get(url)\n"),
            std::string::npos);
}

TEST(CurlCommand, ReadErrorsAndUnknownLanguagesFail) {
  const Outcome bad = run({"curl", "code"}, "curl 'unterminated");
  EXPECT_EQ(bad.status, kExitFailure);
  // Column 6 is the opening quote, because "curl " fills columns 1 to 5.
  EXPECT_EQ(bad.err, "Unterminated single quote (line 1, column 6)\n");
  EXPECT_EQ(run({"curl", "code", "--lang", "cobol"}, "curl x").status, kExitUsage);
}

}  // namespace
}  // namespace brambix::cli
