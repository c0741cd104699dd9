/*
 * Tests the PHP array-literal reader and writer. The reader must read literals as PHP evaluates
 * them: key casts, auto-indexing, number forms, escapes, comments, casts, __set_state and enums.
 * Errors must carry their positions, and the depth limit must hold. The writer must cover every
 * kind in short and long syntax. Its output must read back to the same values after a trip from
 * serialized data through JSON.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/tools/php-tools/json_reader.h"
#include "core/tools/php-tools/json_writer.h"
#include "core/tools/php-tools/php_array.h"
#include "core/tools/php-tools/serialized_reader.h"

namespace brambix::php_tools {
namespace {

std::string arrayToJson(std::string_view php) {
  auto read = readPhpArray(php);
  return read ? writePhpJson(read.value()) : read.error().message;
}

// Removes spaces and newlines outside strings, so pretty JSON can be compared with one-line text.
// A quote right after a backslash does not toggle the in-string state.
std::string compact(std::string json) {
  std::string out;
  bool inString = false;
  for (std::size_t i = 0; i < json.size(); ++i) {
    const char c = json[i];
    if (c == '"' && (i == 0 || json[i - 1] != '\\')) inString = !inString;
    if (!inString && (c == '\n' || c == ' ')) continue;
    out.push_back(c);
  }
  return out;
}

TEST(PhpArrayReader, ReadsLiteralsAsPhpDoes) {
  struct Case {
    std::string php;
    std::string json;  // compact
  };
  for (const Case& c : {
           Case{"<?php return ['a' => 1, 'b' => [1, 2]];", R"({"a":1,"b":[1,2]})"},
           Case{"$config = array('x' => true, 'y' => NULL, );", R"({"x":true,"y":null})"},
           Case{"[5 => 'a', 'b']", R"({"5":"a","6":"b"})"},
           Case{"array(1.9 => 'x')", R"({"1":"x"})"},
           Case{"['1' => 'a', '01' => 'b', true => 'c', null => 'd']", R"({"1":"c","01":"b","":"d"})"},
           Case{"[-9223372036854775807 - 1, 9223372036854775807 + 1, 0x1F, 0b101, 0o17, 017, 1_000]",
                "[-9223372036854775808,9223372036854776000.0,31,5,15,15,1000]"},
           Case{"[1.5, .5, 1e3, -INF, nan, 0xFFFFFFFFFFFFFFFF]",
                R"([1.5,0.5,1e3,{"__float":"-INF"},{"__float":"NAN"},18446744073709552000.0])"},
           Case{R"(['a\'b\\c\d', "t\t\x41\101\u{1F600}\$x\q"])",
                "[\"a'b\\\\c\\\\d\",\"t\\tAA\xF0\x9F\x98\x80$x\\\\q\"]"},
           Case{"// c\n# c\n/* c */\n[1] ?>", "[1]"},
           Case{"(object) ['a' => 1]", R"({"__class":"stdClass","a":1})"},
           Case{"(object) 'x'", R"({"__class":"stdClass","scalar":"x"})"},
           Case{"\\App\\Point::__set_state(array('x' => 1))", R"({"__class":"App\\Point","x":1})"},
           Case{"[\\Suit::Hearts]", R"([{"__enum":"Suit:Hearts"}])"},
           Case{"[PHP_INT_MIN]", "[-9223372036854775808]"},
       }) {
    EXPECT_EQ(compact(arrayToJson(c.php)), c.json) << c.php;
  }
}

TEST(PhpArrayReader, ReportsEveryMessageWithItsPosition) {
  struct Case {
    std::string php;
    std::string message;
  };
  for (const Case& c : {
           // Positions count é as one, so <<< is at 8. "[1," has no position because the input
           // ended. "#[" is rejected where "# " starts a comment, and a cast may only be (object).
           Case{"$x = FOO;", "Unsupported name \"FOO\" at position 5"},
           Case{"[$a]", "Variables are not supported at position 1"},
           Case{"['é' => <<<EOT", "Heredoc and nowdoc strings are not supported at position 8"},
           Case{"['abc", "Unclosed string at position 1"},
           Case{"[\"\\u{110000}\"]", "Invalid Unicode escape at position 2"},
           Case{"[1 2]", "Expected \",\" or \"]\" at position 3"},
           Case{"[1,", "Expected a value but the input ended"},
           Case{"[1] x", "Unexpected text after the value at position 4"},
           Case{"[@]", "Unexpected character \"@\" at position 1"},
           Case{"#[Attr]\n[1]", "Unexpected character \"#\" at position 0"},
           Case{"[- 'a']", "Expected a number at position 3"},
           Case{"[(int) 1]", "Expected \"object\" in a cast at position 2"},
           Case{"[Foo::]", "Expected a name after :: at position 6"},
           Case{"[Foo::__set_state(1)]", "Expected an array in __set_state at position 18"},
           Case{"[[] => 1]", "Array keys must be strings or integers at position 1"},
           Case{"[INF => 1]", "Array key INF is not valid at position 1"},
       }) {
    auto read = readPhpArray(c.php);
    ASSERT_FALSE(read.ok()) << c.php;
    EXPECT_EQ(read.error().message, c.message) << c.php;
  }
  // Exactly kMaxArrayDepth levels are accepted. One more fails at position 1000, the bracket that
  // opens the level past the limit.
  const std::string deep = std::string(kMaxArrayDepth + 1, '[') + std::string(kMaxArrayDepth + 1, ']');
  auto tooDeep = readPhpArray(deep);
  ASSERT_FALSE(tooDeep.ok());
  EXPECT_EQ(tooDeep.error().message, "The arrays nest more than 1,000 levels deep at position 1000");
  EXPECT_TRUE(readPhpArray(std::string(kMaxArrayDepth, '[') + std::string(kMaxArrayDepth, ']')).ok());
}

TEST(PhpArrayWriter, WritesEveryKind) {
  // JSON markers map to PHP forms. A NAN __float becomes NAN, the int64 minimum becomes
  // PHP_INT_MIN, and stdClass becomes an (object) cast. Another __class becomes __set_state with
  // the "\0*\0" prefix dropped from the key. __enum becomes Class::Case, __serialized becomes
  // unserialize() of a rebuilt C: text with quotes escaped, and __ref becomes null with a comment.
  // 2.0 keeps its ".0".
  auto read = readPhpJson(R"({"list": [1, 2.0, {"__float": "NAN"}], "it's": "a\\b", "min": -9223372036854775808,
    "o": {"__class": "stdClass", "a": 1}, "p": {"__class": "App\\Point", "\u0000*\u0000x": 1},
    "e": {"__enum": "Suit:Hearts"}, "c": {"__class": "Foo", "__serialized": "x'y"}, "r": {"__ref": 2}, "empty": []})");
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(writePhpArray(read.value(), false),
            "[\n"
            "    'list' => [\n"
            "        1,\n"
            "        2.0,\n"
            "        NAN,\n"
            "    ],\n"
            "    'it\\'s' => 'a\\\\b',\n"
            "    'min' => PHP_INT_MIN,\n"
            "    'o' => (object) [\n"
            "        'a' => 1,\n"
            "    ],\n"
            "    'p' => \\App\\Point::__set_state([\n"
            "        'x' => 1,\n"
            "    ]),\n"
            "    'e' => \\Suit::Hearts,\n"
            "    'c' => unserialize('C:3:\"Foo\":3:{x\\'y}'),\n"
            "    'r' => null /* reference to value 2 */,\n"
            "    'empty' => [],\n"
            "]");
  auto small = readPhpJson(R"({"a": [], "b": [true]})");
  ASSERT_TRUE(small.ok());
  // Long syntax writes array() for an empty array and array( ) around entries.
  EXPECT_EQ(writePhpArray(small.value(), true),
            "array(\n    'a' => array(),\n    'b' => array(\n        true,\n    ),\n)");
}

TEST(PhpArrayWriter, ReadsBackAsTheSameValues) {
  // Each value is converted to JSON, then written as a PHP literal in both syntaxes, read back and
  // converted again. The JSON must match, so whatever the writer produces the reader reads as the
  // same values.
  for (const std::string serialized : {
           R"(a:2:{s:4:"name";s:5:"Alice";s:4:"tags";a:1:{i:0;s:3:"php";}})",
           R"(O:8:"stdClass":1:{s:1:"a";i:1;})",
           R"(a:3:{i:5;s:1:"a";i:-1;d:0.5;s:1:"k";E:6:"S:Case";})",
           "i:-9223372036854775808;",
       }) {
    auto read = readSerialized(serialized);
    ASSERT_TRUE(read.ok());
    const std::string json = writePhpJson(read.value().document);
    for (const bool longSyntax : {false, true}) {
      auto again = readPhpArray(writePhpArray(read.value().document, longSyntax));
      ASSERT_TRUE(again.ok()) << again.error().message;
      EXPECT_EQ(writePhpJson(again.value()), json);
    }
  }
}

}  // namespace
}  // namespace brambix::php_tools
