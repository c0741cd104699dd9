/*
 * Tests parseArguments against an example tool's declarations, comparing either the parsed values
 * or the exact problem text for each list of words. Further tests cover integer options refusing
 * values outside their range, death when an undeclared name is asked for, and help text built from
 * the declarations. The last test goes through runCommandLine via testing::run and checks the
 * shared usage wording and help routing.
 */
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/registry.h"
#include "cli/tests/run_command.h"

namespace brambix::cli {
namespace {

// Never runs: these tests call parseArguments directly and never dispatch to a handler.
int unused(Invocation&) { return kExitOk; }

// A tool declared the ways real ones are: a required word before an optional
// FILE, a closed-set option with a fallback, a free option, flags, a refused
// option, and a verb of many FILEs.
const Tool& exampleTool() {
  // The Tool is static so that its braced lists outlive each call. Returning a Tool by value would
  // leave its initializer_lists dangling.
  static const Tool tool{
      "example",
      {},
      "An example tool",
      {
          {"pick",
           "Picks QUERY out of the input.",
           {choice("--indent", "2|4|tab", "2", "Indents by two or four spaces or a tab."),
            valued("--type", "MIME", "The media type."), flag("--loud", "Says more."),
            refused("--key", "a key on the command line can be read by other users")},
           {required("QUERY"), inputFile()},
           &unused},
          {"sum", "Adds up every FILE.", {flag("--quiet", "Says less.")}, {repeated("FILE")}, &unused},
      },
  };
  return tool;
}

// One string per outcome, so every case compares with two EXPECT_EQs.
struct Parsed {
  std::string problem;  // empty: parsed
  std::string values;   // "loud=1 indent=4 type=- QUERY=q FILE=f" for pick, the FILEs for sum
};

// Repeats runCommandLine's declare-then-parse steps without tool lookup or help handling. The verb
// is picked by position: pick is the first verb and sum the second.
Parsed parse(const std::string& verbName, const std::vector<std::string>& words) {
  const Tool& tool = exampleTool();
  const Verb& verb = verbName == "pick" ? tool.verbs.begin()[0] : tool.verbs.begin()[1];
  std::istringstream in;
  std::ostringstream out, err;
  Invocation call("example", in, out, err);
  call.declare(verb.options, verb.positionals);
  if (const auto problem = parseArguments(tool, verb, words, call)) return {*problem, {}};
  if (verbName == "sum") {
    // "quiet" comes first, then each FILE with a leading space. So {"a", "-", "b", "--quiet"}
    // gives "quiet a - b", which also shows a flag is accepted after the positionals.
    std::string files = call.flag("--quiet") ? "quiet" : "";
    for (const auto& file : call.positionals("FILE")) files += " " + file;
    return {{}, files};
  }
  // --indent is dereferenced unchecked because its choice has the fallback "2". --type has no
  // fallback, so an absent value shows as "-".
  return {{},
          std::string("loud=") + (call.flag("--loud") ? "1" : "0") + " indent=" + *call.option("--indent") +
              " type=" + call.option("--type").value_or("-") + " QUERY=" + call.positional("QUERY") +
              " FILE=" + call.positional("FILE")};
}

TEST(Arguments, ParsesAgainstTheDeclaration) {
  struct Case {
    std::string verb;
    std::vector<std::string> words;
    Parsed expected;
  };
  // Among these cases, the last repeated option wins, as with "--indent 2 --indent 4" giving 4. A
  // valued option takes the next word even if it looks like an option ("--type --loud"). "-5" and
  // "-.5" are positionals, but "-x" is an unknown option. After "--" every word is positional,
  // including a second "--". A refused option gives its reason in both the "--key secret" and
  // "--key=secret" forms. An option declared only on another verb is named as not taken by this
  // verb.
  const std::vector<Case> cases = {
      {"pick", {"q"}, {"", "loud=0 indent=2 type=- QUERY=q FILE="}},
      {"pick", {"--loud", "q", "f.json"}, {"", "loud=1 indent=2 type=- QUERY=q FILE=f.json"}},
      {"pick", {"q", "--indent", "tab", "f"}, {"", "loud=0 indent=tab type=- QUERY=q FILE=f"}},
      {"pick", {"--indent=4", "q"}, {"", "loud=0 indent=4 type=- QUERY=q FILE="}},
      {"pick", {"--indent", "2", "--indent", "4", "q"}, {"", "loud=0 indent=4 type=- QUERY=q FILE="}},
      {"pick", {"--type", "a=b", "q"}, {"", "loud=0 indent=2 type=a=b QUERY=q FILE="}},
      {"pick", {"--type", "--loud", "q"}, {"", "loud=0 indent=2 type=--loud QUERY=q FILE="}},
      {"pick", {"q", "-"}, {"", "loud=0 indent=2 type=- QUERY=q FILE=-"}},
      {"pick", {"-5", "-.5"}, {"", "loud=0 indent=2 type=- QUERY=-5 FILE=-.5"}},
      {"pick", {"--", "--loud", "-x"}, {"", "loud=0 indent=2 type=- QUERY=--loud FILE=-x"}},
      {"pick", {"q", "--", "--"}, {"", "loud=0 indent=2 type=- QUERY=q FILE=--"}},
      {"pick", {}, {"missing QUERY", ""}},
      {"pick", {"--loud"}, {"missing QUERY", ""}},
      {"pick", {"q", "f", "g"}, {"unexpected argument 'g'", ""}},
      {"pick", {"--indent", "3", "q"}, {"--indent takes 2, 4 or tab, not '3'", ""}},
      {"pick", {"--indent=", "q"}, {"--indent needs a value (2, 4 or tab)", ""}},
      {"pick", {"--type=", "q"}, {"--type needs a value (MIME)", ""}},
      {"pick", {"--type", "", "q"}, {"--type needs a value (MIME)", ""}},
      {"pick", {"q", "--indent"}, {"--indent needs a value (2, 4 or tab)", ""}},
      {"pick", {"q", "--type"}, {"--type needs a value (MIME)", ""}},
      {"pick", {"--loud=yes", "q"}, {"--loud takes no value", ""}},
      {"pick", {"--wide", "q"}, {"unknown option '--wide'", ""}},
      {"pick", {"-x", "q"}, {"unknown option '-x'", ""}},
      {"pick", {"--wide=3", "q"}, {"unknown option '--wide'", ""}},
      {"pick", {"--quiet", "q"}, {"the pick verb takes no --quiet", ""}},
      {"pick", {"q", "--key", "secret"}, {"a key on the command line can be read by other users", ""}},
      {"pick", {"q", "--key=secret"}, {"a key on the command line can be read by other users", ""}},
      {"sum", {}, {"", ""}},
      {"sum", {"a", "-", "b", "--quiet"}, {"", "quiet a - b"}},
      {"sum", {"--indent", "2"}, {"the sum verb takes no --indent", ""}},
  };
  // shown brackets each word so that empty words are visible in a failure message, for example
  // "pick [--type] [] [q]".
  for (const Case& c : cases) {
    const Parsed got = parse(c.verb, c.words);
    std::string shown = c.verb;
    for (const auto& word : c.words) shown += " [" + word + "]";
    EXPECT_EQ(got.problem, c.expected.problem) << shown;
    EXPECT_EQ(got.values, c.expected.values) << shown;
  }
}

// Integer options refuse every value outside their range, or that is not a whole
// number written in full, with the range named; none is clamped or replaced.
TEST(Arguments, IntegerOptionsRefuseWhatIsOutOfRange) {
  // A tool with one unnamed verb. --count falls back to "5"; --shift has no fallback, so it can be
  // absent.
  static const Tool tool{
      "counter",
      {},
      "Counts",
      {{"",
        "Counts.",
        {integer("--count", 1, 1000, "5", "How many."), integer("--shift", -10, 10, "", "By how much.")},
        {},
        &unused}}};
  const auto parse = [](const std::vector<std::string>& words) -> std::string {
    std::istringstream in;
    std::ostringstream out, err;
    Invocation call("counter", in, out, err);
    call.declare(tool.verbs.begin()[0].options, tool.verbs.begin()[0].positionals);
    if (const auto problem = parseArguments(tool, tool.verbs.begin()[0], words, call)) return *problem;
    const auto shift = call.integer("--shift");
    // An absent --shift prints as "-", which is why parse({}) gives "5 -".
    return std::to_string(*call.integer("--count")) + " " + (shift ? std::to_string(*shift) : "-");
  };
  EXPECT_EQ(parse({}), "5 -");
  EXPECT_EQ(parse({"--count", "1000", "--shift", "-10"}), "1000 -10");
  EXPECT_EQ(parse({"--count=1", "--shift=10"}), "1 10");
  // Each of these is refused with the same wording: both ends of the range, trailing text, a
  // decimal point, a leading space, a plus sign, letters, and a number too large for 64 bits.
  for (const char* value : {"0", "1001", "-1", "12px", "1.0", " 5", "+5", "abc", "99999999999999999999"}) {
    EXPECT_EQ(parse({"--count", value}),
              std::string("--count takes a whole number from 1 to 1000, not '") + value + "'");
  }
  EXPECT_EQ(parse({"--shift", "11"}), "--shift takes a whole number from -10 to 10, not '11'");
}

// A verb asking for a name it did not declare has a typo; it stops at once
// instead of reading as "not given" for ever.
TEST(ArgumentsDeathTest, AskingForAnUndeclaredNameStops) {
  // The names are misspellings of declared ones. Each accessor aborts and names the undeclared
  // name instead of answering "not given".
  const Verb& verb = exampleTool().verbs.begin()[0];
  std::istringstream in;
  std::ostringstream out, err;
  Invocation call("example", in, out, err);
  call.declare(verb.options, verb.positionals);
  EXPECT_DEATH(call.flag("--lound"), "'--lound' is not declared");
  EXPECT_DEATH(call.option("--indnet"), "'--indnet' is not declared");
  EXPECT_DEATH(call.positional("FLIE"), "'FLIE' is not declared");
}

TEST(Arguments, HelpIsWrittenFromTheDeclaration) {
  std::ostringstream out;
  // The expected text shows several rules. The fallback is added to the description as "(2 by
  // default)", and the refused --key is left out. A required positional is shown as <QUERY> before
  // the options, with the optional FILE last. A repeated positional shows as [FILE...]. The option
  // column is as wide as the verb's longest option plus two: "--indent 2|4|tab" is 16 characters,
  // so descriptions start at column 18.
  printToolHelp(exampleTool(), out);
  EXPECT_EQ(out.str(),
            "An example tool\n"
            "\n"
            "Usage:\n"
            "  brambix example pick <QUERY> [--indent 2|4|tab] [--type MIME] [--loud] [FILE]\n"
            "      Picks QUERY out of the input.\n"
            "      --indent 2|4|tab  Indents by two or four spaces or a tab (2 by default).\n"
            "      --type MIME       The media type.\n"
            "      --loud            Says more.\n"
            "  brambix example sum [--quiet] [FILE...]\n"
            "      Adds up every FILE.\n"
            "      --quiet  Says less.\n"
            "\n"
            "Without FILE, or with FILE \"-\", standard input is read.\n");
}

// Through the whole command: every usage problem has the one wording and status 2,
// and --help anywhere before "--" prints the tool's help.
TEST(Arguments, UsageProblemsShareOneWording) {
  using testing::run;
  // Each command fails in argument parsing or in verb lookup ("json frobnicate"). "bytes abc"
  // reaches the bytes tool's unnamed verb with "abc" as its argument.
  for (const auto& words : std::vector<std::vector<std::string>>{{"json", "format", "--indent", "3"},
                                                                 {"base64", "encode", "a", "b"},
                                                                 {"hash", "sha256", "--text"},
                                                                 {"json", "frobnicate"},
                                                                 {"bytes", "abc"}}) {
    const testing::Outcome r = run(words);
    EXPECT_EQ(r.status, kExitUsage) << words[1];
    EXPECT_TRUE(r.err.starts_with("brambix " + words[0] + ": ")) << r.err;
    // Both the prefix and the suffix come from the one usage path, which also leaves standard
    // output empty.
    EXPECT_TRUE(r.err.ends_with(". Run 'brambix " + words[0] + " --help' for usage.\n")) << r.err;
    EXPECT_EQ(r.out, "");
  }
  const testing::Outcome help = run({"base64", "decode", "--help"});
  EXPECT_EQ(help.status, kExitOk);
  // A --help after the verb prints exactly the tool's help, not help for that verb alone.
  EXPECT_EQ(help.out, run({"base64", "--help"}).out);
  // After "--", "--help" is the FILE to read, so the failure comes from opening that file, not
  // from the parser.
  EXPECT_EQ(run({"base64", "decode", "--", "--help"}).err, "Cannot read --help: No such file or directory\n");
}

}  // namespace
}  // namespace brambix::cli
