/*
 * Tests the lenient reader's refusals through readOutcome, which reports success, the message, a
 * one-based line and column, and a zero-based offset. Each case pins both the message and the
 * exact place it points to. Columns and offsets count UTF-16 code units, so multi-byte characters
 * move them less than bytes would. Three tables cover malformed text, text that ends too soon and
 * non-ASCII input.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/lib/json/tests/reader_test_support.h"

namespace brambix::json {
namespace {

using testing::readOutcome;

struct ErrorCase {
  const char* input;
  const char* message;
  int line;
  int column;
  long long offset;
};

// An ASSERT returns from this helper only, so the caller's loop still runs the later cases.
void expectFails(const ErrorCase& c) {
  const auto outcome = readOutcome(c.input);
  ASSERT_FALSE(outcome.ok) << c.input << " -> " << outcome;
  EXPECT_EQ(outcome.message, c.message) << c.input;
  EXPECT_EQ(outcome.line, c.line) << c.input;
  EXPECT_EQ(outcome.column, c.column) << c.input;
  EXPECT_EQ(outcome.offset, c.offset) << c.input;
}

// On a first line the column is the offset plus one. An escape error points at its backslash, an
// unclosed string at its opening quote, and joined strings at the second string. A keyword after a
// sign points past the sign ("[-Infinity]" at 2), while a sign followed by nothing valid points at
// the sign itself ("[-x]" at 1).
TEST(ReadLenientJson, RefusesWhatWouldNeedAGuessWithALocatedMessage) {
  const ErrorCase cases[] = {
      {"[1, /* open", "Unclosed comment.", 1, 5, 4},
      {"{\"a\": #<Foo id=1>}", "Ruby objects (#<...>) have no JSON form.", 1, 7, 6},
      {"{\"a\":1} {\"b\":2}", "Unexpected text after the value.", 1, 9, 8},
      {"1\n}", "Unexpected text after the value.", 2, 1, 2},
      {"[1, ?]", "Expected a value.", 1, 5, 4},
      {"[1,,2]", "Expected a value.", 1, 4, 3},
      {"[:]", "Expected a value.", 1, 2, 1},
      {"b'bytes'", "Python bytes have no JSON form.", 1, 1, 0},
      {"[\"ab\ncd\"]", "Unclosed string.", 1, 2, 1},
      {"{'a': 'b}", "Unclosed string.", 1, 7, 6},
      {R"(["\u{110000}"])", "Invalid Unicode escape.", 1, 3, 2},
      {R"(["\U00110000"])", "Invalid Unicode escape.", 1, 3, 2},
      {R"(["\u12"])", "Invalid Unicode escape.", 1, 3, 2},
      {R"(["ok", "\q"])", "Unknown escape \"\\q\".", 1, 9, 8},
      {R"(["\01"])", "Unknown escape \"\\0\".", 1, 3, 2},
      {R"(["\xZ1"])", "Unknown escape \"\\x\".", 1, 3, 2},
      {"[\"\\é\"]", "Unknown escape \"\\é\".", 1, 3, 2},
      {"[1.5n]", "Invalid number.", 1, 2, 1},
      {"[12abc]", "Invalid number.", 1, 2, 1},
      {"[0xg]", "Invalid number.", 1, 2, 1},
      {"[1__0]", "Invalid number.", 1, 2, 1},
      {"[012]", "Leading zeros are ambiguous: some languages read them as octal.", 1, 2, 1},
      {"[-0_7]", "Leading zeros are ambiguous: some languages read them as octal.", 1, 2, 1},
      {"{True: 1}", "The key True is ambiguous. Put it in quotes.", 1, 2, 1},
      {"{,}", "Expected a key or \"}\".", 1, 2, 1},
      {"{[1]: 2}", "Expected a key or \"}\".", 1, 2, 1},
      {"{\"a\" 1}", "Expected \":\" after the key.", 1, 6, 5},
      {"{\"a\": 1 \"b\": 2}", "Expected \",\" or \"}\".", 1, 9, 8},
      {"[1 2]", "Expected \",\" or \"]\".", 1, 4, 3},
      {"(1 2)", "Expected \",\" or \")\".", 1, 4, 3},
      {"[(1)]", "A single value in parentheses is not a tuple. Add a comma, as in (1,).", 1, 2, 1},
      {"[\"a\"\n \"b\"]", "Add a comma between the strings. Python joins strings that are next to each other.", 2, 2,
       6},
      {"undefined", "\"undefined\" has no JSON form.", 1, 1, 0},
      {"1\n  undefined", "\"undefined\" has no JSON form.", 2, 3, 4},
      {"[NaN]", "\"NaN\" has no JSON form.", 1, 2, 1},
      {"[-Infinity]", "\"Infinity\" has no JSON form.", 1, 3, 2},
      {"[+undefined]", "\"undefined\" has no JSON form.", 1, 3, 2},
      {"[inf]", "\"inf\" has no JSON form.", 1, 2, 1},
      {"{\"a\": yes}", "Unquoted text \"yes\". Put it in quotes if it is a string.", 1, 7, 6},
      {"[-x]", "Expected a value.", 1, 2, 1},
  };
  for (const ErrorCase& c : cases) expectFails(c);
}

// When the text runs out, the message names what was expected and adds that the input ended. The
// position is the end of the text, after any trailing comment: "  // only a comment" is 19 units
// long, so the offset is 19 and the column 20.
TEST(ReadLenientJson, RewritesTheMessageWhenTheInputEnded) {
  const ErrorCase cases[] = {
      {"", "Expected a value, but the input ended.", 1, 1, 0},
      {"  // only a comment", "Expected a value, but the input ended.", 1, 20, 19},
      {"{\"a\": 1,", "Expected a key, but the input ended.", 1, 9, 8},
      {"{\"a\"", "Expected \":\" after the key, but the input ended.", 1, 5, 4},
      {"{\"a\": 1", "Expected \",\" or \"}\", but the input ended.", 1, 8, 7},
      {"[1,\n2", "Expected \",\" or \"]\", but the input ended.", 2, 2, 5},
      {"(1,", "Expected a value, but the input ended.", 1, 4, 3},
      {"{\"a\":", "Expected a value, but the input ended.", 1, 6, 5},
  };
  for (const ErrorCase& c : cases) expectFails(c);
}

// In "[\"😀é\" x]" the x sits at byte 10 but at unit 7, because the emoji counts two units and é
// one. The FF and C3 bytes are malformed and each counts as one unit.
TEST(ReadLenientJson, CountsColumnsAndOffsetsInUtf16CodeUnits) {
  const ErrorCase cases[] = {
      // "😀" is two code units, "é" one, though they take four and two bytes.
      {"[\"😀é\" x]", "Expected \",\" or \"]\".", 1, 8, 7},
      {"\"😀\"\n[\"é😀\", ?]", "Expected a value.", 2, 9, 13},
      // Malformed bytes read as U+FFFD, one code unit each.
      {"[\"\xFF\xC3\" ?]", "Expected \",\" or \"]\".", 1, 7, 6},
  };
  for (const ErrorCase& c : cases) expectFails(c);
}

}  // namespace
}  // namespace brambix::json
