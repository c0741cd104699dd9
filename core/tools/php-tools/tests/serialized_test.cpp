/*
 * Checks the PHP serialized-text reader together with the JSON writer by comparing what comes out
 * against expected strings. Each test passes serialized text to readSerialized and then compares
 * either the pretty JSON from writePhpJson or the reader's error message. The cases cover every
 * value kind, string lengths that need repair, the repair notice shared with the view through a
 * twin table, and error messages that point at a byte. A final test nests arrays deep enough that
 * the reader must manage without growing the call stack for each level.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/lib/tests/twin_table.h"
#include "core/tools/php-tools/json_writer.h"
#include "core/tools/php-tools/serialized_reader.h"

namespace brambix::php_tools {
namespace {

// Folds success and failure into one string, so a single case table can hold either the expected
// JSON or the expected error message.
std::string toJson(std::string_view serialized) {
  auto read = readSerialized(serialized);
  return read ? writePhpJson(read.value().document) : read.error().message;
}

TEST(SerializedToJson, ReadsEveryKind) {
  struct Case {
    std::string serialized;
    std::string json;
  };
  // Kinds JSON lacks come out as objects with double-underscore keys. Keys 1 and "2" that do not
  // count up from zero make an object. Integer 0 and string "0" collide, so the later value 2
  // replaces the first and the result stays a one-item list. The "name|value" session form becomes
  // an object, and whitespace around a single value is ignored.
  for (const Case& c : {
           Case{R"(a:2:{s:4:"name";s:5:"Alice";s:4:"tags";a:1:{i:0;s:3:"php";}})",
                "{\n  \"name\": \"Alice\",\n  \"tags\": [\n    \"php\"\n  ]\n}"},
           Case{"i:9223372036854775807;", "9223372036854775807"},
           Case{"i:-0009;", "-9"},
           Case{"b:1;", "true"},
           Case{"N;", "null"},
           Case{"d:1;", "1.0"},
           Case{"d:0.5;", "0.5"},
           Case{"d:-1.5E+25;", "-1.5E+25"},
           Case{"d:.5;", "0.5"},
           Case{"d:INF;", "{\n  \"__float\": \"INF\"\n}"},
           Case{"a:0:{}", "[]"},
           Case{R"(a:2:{i:1;s:1:"x";s:1:"2";b:0;})", "{\n  \"1\": \"x\",\n  \"2\": false\n}"},
           Case{R"(a:2:{i:0;i:1;s:1:"0";i:2;})", "[\n  2\n]"},
           Case{R"(O:8:"stdClass":1:{s:1:"a";i:1;})", "{\n  \"__class\": \"stdClass\",\n  \"a\": 1\n}"},
           Case{R"(E:11:"Suit:Hearts";)", "{\n  \"__enum\": \"Suit:Hearts\"\n}"},
           Case{R"(C:3:"Foo":5:{x:1;y})", "{\n  \"__class\": \"Foo\",\n  \"__serialized\": \"x:1;y\"\n}"},
           Case{R"(a:2:{i:0;s:1:"a";i:1;R:2;})", "[\n  \"a\",\n  {\n    \"__ref\": 2\n  }\n]"},
           Case{R"(user|s:3:"bob";count|i:2;)", "{\n  \"user\": \"bob\",\n  \"count\": 2\n}"},
           Case{"  N;\n", "null"},
       }) {
    // Streaming the input into the failure message names the case that failed.
    EXPECT_EQ(toJson(c.serialized), c.json) << c.serialized;
  }
}

TEST(SerializedToJson, RepairsStringLengths) {
  // Both declared lengths are wrong: "héllo" is 6 bytes in UTF-8 against the declared 5, and the
  // second string is the 4 bytes a";b against the declared 2. That is why two repairs are
  // expected.
  auto read = readSerialized(R"(a:2:{i:0;s:5:"héllo";i:1;s:2:"a";b";})");
  ASSERT_TRUE(read) << read.error().message;
  EXPECT_EQ(read.value().repairs, 2u);
  EXPECT_EQ(writePhpJson(read.value().document), "[\n  \"héllo\",\n  \"a\\\";b\"\n]");
}

// ui/tools/php-tools/repairNotice.test.ts runs the same notices against the view's.
TEST(SerializedToJson, RepairNoticeIsTheViewsTable) {
  testing::loadTwinTable("core/tools/php-tools/tests/repair_notice.twin.json")
      .part("notices")
      .forEach([](const nlohmann::json& row) {
        EXPECT_EQ(repairNotice(row["repairs"].get<std::size_t>()), row["notice"].get<std::string>());
      });
  // Zero repairs must give an empty notice, and this is asserted outside the shared table.
  EXPECT_EQ(repairNotice(0), "");
}

TEST(SerializedToJson, ReportsErrorsAtTheirByte) {
  struct Case {
    std::string serialized;
    std::string message;
  };
  for (const Case& c : {
           // Byte positions count from zero at the input's start: in "b:2;" the digit 2 is byte 2,
           // and "i:1" ends after 3 bytes. The value 9223372036854775808 is one above the largest
           // 64-bit integer, so it fails where 9223372036854775807 parses.
           Case{"b:2;", "Expected 0 or 1 at byte 2"},
           Case{"i:x;", "Expected an integer at byte 2"},
           Case{"i:9223372036854775808;", "Expected an integer at byte 2"},
           Case{"d:x;", "Expected a float at byte 2"},
           Case{"a:-1:{}", "Expected a length at byte 2"},
           Case{"i:1", "Expected \";\" but the input ended at byte 3"},
           Case{"i:1:", "Expected \";\" at byte 3"},
           Case{"x:1;", "Unknown type \"x\" at byte 0"},
           Case{"a:1:{", "Expected a value but the input ended at byte 5"},
           Case{"a:1:{d:1.5;i:1;}", "Array keys must be strings or integers at byte 5"},
           Case{"N;N;", "Unexpected text after the value at byte 2"},
           Case{R"(s:9:"abc)", "String length 9 does not match the text at byte 5"},
           Case{R"(E:20:"a";)", "Expected 20 bytes but the input ended at byte 6"},
           Case{R"(a:1:{i:0;N;N;})", "Expected \"}\" at byte 11"},
       }) {
    EXPECT_EQ(toJson(c.serialized), c.message) << c.serialized;
  }
}

TEST(SerializedToJson, DeepNestingNeedsNoCallStack) {
  // Builds depth copies of "a:1:{i:0;", one "N;" and depth closing braces, so each array holds the
  // next one at index 0.
  const auto nested = [](int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "a:1:{i:0;";
    text += "N;";
    return text + std::string(depth, '}');
  };
  // Reading alone is checked at a depth of 200000.
  EXPECT_TRUE(readSerialized(nested(200000)));
  // Written pretty, so kept to a depth whose indentation stays small.
  const std::string json = toJson(nested(3000));
  // Only the ends are compared: two opening brackets with the two-space indent, and the final
  // closing bracket.
  EXPECT_EQ(json.substr(0, 5), "[\n  [");
  EXPECT_EQ(json.back(), ']');
}

}  // namespace
}  // namespace brambix::php_tools
