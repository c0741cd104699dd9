/*
 * Tests readLocatedJson, the strict reader that tells where text fails and, given a Locations
 * table, where each value and member name sits. The failure cases pin each message with its
 * one-based line and its column, counted in UTF-16 units. One success case shows how repeated keys
 * and key order come out through formatJson. The pointer cases resolve JSON Pointers and compare
 * half-open spans, and a last case reads 200,000 levels of nesting.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/lib/json/json_writer.h"
#include "core/lib/json/locating_reader.h"

namespace brambix::json {
namespace {

struct FailureCase {
  const char* input;
  const char* message;
  int line;
  int column;
};

// A column points at the offending character, or one past the text when the input ended ("{" fails
// at column 2). A control character is located where it sits, but a bad escape points at the
// string's opening quote.
TEST(ReadLocatedJson, GivesEachFailureItsMessageAndPosition) {
  const FailureCase cases[] = {
      {"{\"a\": 1,}", "Trailing comma before }", 1, 9},
      {"[1, 2,\n ]", "Trailing comma before ]", 2, 2},
      {"{", "Unexpected end of input. Expected a property name in double quotes", 1, 2},
      {"{a: 1}", "Unexpected character \"a\". Expected a property name in double quotes", 1, 2},
      {"{\"a\" 1}", "Unexpected character \"1\". Expected \":\" after the property name", 1, 6},
      {"{\"a\": 1 \"b\": 2}", "Unexpected character \"\\\"\". Expected \",\" or \"}\"", 1, 9},
      {"[1 2]", "Unexpected character \"2\". Expected \",\" or \"]\"", 1, 4},
      {"[1", "Unexpected end of input. Expected \",\" or \"]\"", 1, 3},
      {"[tru]", "Unexpected character \"t\"", 1, 2},
      {"[01]", "Unexpected character \"1\". Expected \",\" or \"]\"", 1, 3},
      {"[-]", "Unexpected character \"-\"", 1, 2},
      {"", "Unexpected end of input", 1, 1},
      {"{} x", "Unexpected character \"x\" after the end of the JSON value", 1, 4},
      {"[\"a\tb\"]", "Control characters must be escaped in strings", 1, 4},
      {"[\n  \"abc", "Unterminated string", 2, 3},
      {"[\"a\\x\"]", "Invalid escape sequence in string", 1, 2},
      {"[\"\\u12G4\"]", "Invalid escape sequence in string", 1, 2},
      {"['a']", "Unexpected character \"'\"", 1, 2},
      // Columns count UTF-16 code units; a character beyond the BMP is quoted whole.
      {"[\"\xF0\x9F\x98\x80\", \xF0\x9F\x98\x80]", "Unexpected character \"\xF0\x9F\x98\x80\"", 1, 8},
      {"[\"\xC3\xA9\" x]", "Unexpected character \"x\". Expected \",\" or \"]\"", 1, 6},
  };
  // `nullptr` asks for no Locations, and every failure must still carry a position.
  for (const FailureCase& c : cases) {
    Document document;
    const auto read = readLocatedJson(c.input, document, nullptr);
    ASSERT_FALSE(read.ok()) << c.input;
    EXPECT_EQ(read.error().message, c.message) << c.input;
    ASSERT_TRUE(read.error().position.has_value()) << c.input;
    EXPECT_EQ(read.error().position->line, c.line) << c.input;
    EXPECT_EQ(read.error().position->column, c.column) << c.input;
  }
}

// The repeated "b" keeps its last value but the place of its first. The index-like keys "1" and
// "2" come first, in ascending order. Whitespace around the root is accepted.
TEST(ReadLocatedJson, ReadsWhatJsonParseReadsInTheEnginesKeyOrder) {
  Document document;
  const auto read = readLocatedJson(
      " {\"b\": [1, 2.5e3, -0, true, null], \"2\": \"x\\u00e9\\n\", \"1\": {}, \"b\": \"last\"} ", document, nullptr);
  ASSERT_TRUE(read.ok()) << read.error().message;
  EXPECT_EQ(formatJson(document, read.value(), 0), R"({"1":{},"2":"xé\n","b":"last"})");
}

struct SpanCase {
  const char* pointer;
  bool exact;
  std::uint32_t start, end;
  int keyStart;  // -1: no member name
};

TEST(ReadLocatedJson, LocatesValuesAndMemberNamesByPointerInUtf16Units) {
  // "é" is one unit, the emoji two: offsets after them count units, not bytes.
  const std::string text = "{\"\xC3\xA9\": [10, {\"a/b\": \"\xF0\x9F\x98\x80\"}],\n \"m~n\": null}";
  Document document;
  Locations locations;
  ASSERT_TRUE(readLocatedJson(text, document, &locations).ok());
  // Offsets are UTF-16 units, with ends exclusive: the emoji string spans 19..23, four units for
  // six bytes. A key's start is its opening quote. "~1" stands for "/" and "~0" for "~". A pointer
  // that reaches nothing resolves to its nearest existing ancestor, with `exact` false.
  const SpanCase cases[] = {
      {"", true, 0, 40, -1},
      {"/\xC3\xA9", true, 6, 25, 1},
      {"/\xC3\xA9/0", true, 7, 9, -1},
      {"/\xC3\xA9/1/a~1b", true, 19, 23, 12},
      {"/m~0n", true, 35, 39, 28},
      {"/\xC3\xA9/7", false, 6, 25, 1},         // no item 7: its array
      {"/\xC3\xA9/1/zz/q", false, 11, 24, -1},  // the nearest ancestor
      {"/nothing", false, 0, 40, -1},
  };
  for (const SpanCase& c : cases) {
    const auto target = resolvePointer(document, c.pointer);
    ASSERT_TRUE(target.has_value()) << c.pointer;
    EXPECT_EQ(target->exact, c.exact) << c.pointer;
    EXPECT_EQ(locations.value[target->value].start, c.start) << c.pointer;
    EXPECT_EQ(locations.value[target->value].end, c.end) << c.pointer;
    // Only a value that is a member's value has a key span; array items and the root report -1
    // here.
    EXPECT_EQ(locations.hasKey[target->value] ? static_cast<int>(locations.key[target->value].start) : -1, c.keyStart)
        << c.pointer;
  }
}

// The nesting is 200,000 arrays deep. Once the last "]" is dropped, the same depth must fail at
// the end of the input with the usual expectation message.
TEST(ReadLocatedJson, ReadsDeepNestingWithoutRecursion) {
  const std::size_t depth = 200'000;
  std::string text(depth, '[');
  text += std::string(depth, ']');
  Document document;
  Locations locations;
  ASSERT_TRUE(readLocatedJson(text, document, &locations).ok());
  text.pop_back();
  const auto read = readLocatedJson(text, document, nullptr);
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.error().message, "Unexpected end of input. Expected \",\" or \"]\"");
}

}  // namespace
}  // namespace brambix::json
