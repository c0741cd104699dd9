/*
 * Runs the php command end to end through the CLI run helper and checks exit status, stdout and
 * stderr. It covers to-json and from-json in both the serialized and array-literal formats. The
 * cases include the repair notice, error messages with their positions, deep output and the JSON
 * depth limit.
 */
#include <string>

#include <gtest/gtest.h>

#include "cli/registry.h"
#include "cli/tests/run_command.h"

namespace brambix::cli {
namespace {

using testing::Outcome;
using testing::run;

TEST(PhpCommand, ConvertsSerializedDataWithTheRepairNotice) {
  // "héllo" is 6 bytes in UTF-8 but declares 5. The length is repaired, the value still converts,
  // and one repair is reported on stderr with exit status OK.
  const Outcome repaired = run({"php", "to-json"}, "s:5:\"héllo\";");
  EXPECT_EQ(repaired.status, kExitOk);
  EXPECT_EQ(repaired.out, "\"héllo\"\n");
  EXPECT_EQ(repaired.err,
            "Repaired 1 string length that did not match the text. Serialize the JSON again to get valid data.\n");
  // b: accepts only 0 or 1, and byte 2 is the offset of the '7' after "b:".
  const Outcome failed = run({"php", "to-json", "--format", "serialized"}, "b:7;");
  EXPECT_EQ(failed.status, kExitFailure);
  EXPECT_EQ(failed.err, "Expected 0 or 1 at byte 2\n");
}

TEST(PhpCommand, SerializesJsonBack) {
  const Outcome written = run({"php", "from-json"}, R"({"n": 1.0, "e": {"__enum": "S:H"}})");
  EXPECT_EQ(written.status, kExitOk);
  // 1.0 loses its ".0" and becomes d:1, and the __enum object becomes an E: value holding its
  // text.
  EXPECT_EQ(written.out, "a:2:{s:1:\"n\";d:1;s:1:\"e\";E:3:\"S:H\";}\n");
  const Outcome failed = run({"php", "from-json"}, "[1,");
  EXPECT_EQ(failed.status, kExitFailure);
  EXPECT_EQ(failed.err, "Unexpected end of JSON\n");
}

TEST(PhpCommand, ReadsAndWritesArrayLiterals) {
  const Outcome read = run({"php", "to-json", "--format", "array"}, "<?php return ['a' => [1, 2]];");
  EXPECT_EQ(read.status, kExitOk);
  EXPECT_EQ(read.out, "{\n  \"a\": [\n    1,\n    2\n  ]\n}\n");
  // --long-array writes array( ) instead of brackets, with four-space indentation and a comma
  // after every entry.
  const Outcome written = run({"php", "from-json", "--format", "array", "--long-array"}, R"({"a": [true]})");
  EXPECT_EQ(written.status, kExitOk);
  EXPECT_EQ(written.out, "array(\n    'a' => array(\n        true,\n    ),\n)\n");
  const Outcome failed = run({"php", "to-json", "--format", "array"}, "$x = FOO;");
  EXPECT_EQ(failed.status, kExitFailure);
  EXPECT_EQ(failed.err, "Unsupported name \"FOO\" at position 5\n");
}

TEST(PhpCommand, WritesDeepOutputWholeAndRefusesTooDeepJson) {
  // 2,000 levels make about 4 MB of indentation, written out in chunks.
  std::string serialized;
  // Builds 2,000 nested one-entry arrays, each holding the next at key 0, with null innermost.
  for (int i = 0; i < 2000; ++i) serialized += "a:1:{i:0;";
  serialized += "N;" + std::string(2000, '}');
  const Outcome deep = run({"php", "to-json"}, serialized);
  EXPECT_EQ(deep.status, kExitOk);
  std::string expected;
  // Level n opens with "[", a newline and 2n spaces. The closing half mirrors this from level 2000
  // down to 0.
  for (std::size_t level = 1; level <= 2000; ++level) expected += "[\n" + std::string(2 * level, ' ');
  expected += "null";
  for (std::size_t level = 2000; level-- > 0;) expected += "\n" + std::string(2 * level, ' ') + "]";
  EXPECT_TRUE(deep.out == expected + "\n");  // not EXPECT_EQ: a failure would print megabytes

  const Outcome tooDeep =
      run({"php", "from-json", "--format", "array"}, std::string(1001, '[') + std::string(1001, ']'));
  EXPECT_EQ(tooDeep.status, kExitFailure);
  EXPECT_EQ(tooDeep.err, "The JSON nests more than 1,000 levels deep at position 1000\n");
}

}  // namespace
}  // namespace brambix::cli
