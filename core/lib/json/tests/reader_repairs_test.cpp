#include <string>

#include <gtest/gtest.h>

#include "core/lib/json/tests/reader_test_support.h"

namespace brambix::json {
namespace {

using testing::readOutcome;

struct RepairCase {
  const char* input;
  const char* json;
  const char* notice;
};

void expectReads(const RepairCase& c) {
  const auto outcome = readOutcome(c.input);
  ASSERT_TRUE(outcome.ok) << c.input << " -> " << outcome;
  EXPECT_EQ(outcome.json, c.json) << c.input;
  EXPECT_EQ(outcome.notice, c.notice) << c.input;
}

TEST(ReadLenientJson, NamesTheSourceLanguageInsteadOfItsImpliedRepairs) {
  const RepairCase cases[] = {
      {R"({'a': True, "b": None, 'c': (1, 2)})", R"({"a":true,"b":null,"c":[1,2]})",
       "Repaired: converted from a Python literal."},
      {R"({:name => "x", :n => nil})", R"({"name":"x","n":null})", "Repaired: converted from a Ruby literal."},
      {"{a: undefined, b: [undefined]}", R"({"b":[null]})",
       "Repaired: converted from a JavaScript literal; dropped 1 undefined property; "
       "changed 1 undefined array item to null."},
      // Python, with its implied quotes, keys and escapes, but a comment still listed.
      {"{u'k\\'s': [False, (), ('x',)], key: 1} # dump", R"({"k's":[false,[],["x"]],"key":1})",
       "Repaired: converted from a Python literal; removed 1 comment."},
      // Ruby symbols as values and quoted symbols as keys; an irb result marker.
      {"=> {:\"a b\" => :sym, 'c' => nil}", R"({"a b":"sym","c":null})",
       "Repaired: converted from a Ruby literal; removed the code around the value."},
      // Two profiles at once: none is named and every kind is listed.
      {"{a: None, b: nil}", R"({"a":null,"b":null})",
       "Repaired: quoted 2 keys; converted 1 Python constant; converted 1 nil to null."},
  };
  for (const RepairCase& c : cases) expectReads(c);
}

TEST(ReadLenientJson, CountsEveryRepairKindInTheNoticeOrder) {
  const RepairCase cases[] = {
      {"{a: 1, 2: 'x', -1.5: 0}", R"({"2":"x","a":1,"-1.5":0})",
       "Repaired: quoted 3 keys; converted 1 single-quoted string."},
      {"['a', u\"b\", U'c']", R"(["a","b","c"])", "Repaired: converted from a Python literal."},
      {"[\"a\", u\"b\"] // one\n/* two\n */ # three", R"(["a","b"])",
       "Repaired: converted from a Python literal; removed 3 comments."},
      {"[1, 2,]", "[1,2]", "Repaired: removed 1 trailing comma."},
      {"{\"a\": [1,], \"b\": (1, 2,),}", R"({"a":[1],"b":[1,2]})",
       "Repaired: converted from a Python literal; removed 3 trailing commas."},
      {"{\n \"a\": 1\n \"b\": [1\n2\n]\n}", R"({"a":1,"b":[1,2]})", "Repaired: added 2 missing commas."},
      {"[0x1F, 0o17, 0b101, 1_000, 5n, .5, 5., +3, 1.e2]", "[31,15,5,1000,5,0.5,5,3,100]",
       "Repaired: rewrote 9 numbers in JSON form."},
      {R"(["\v\a\e\#\0\x41\U0001F600\u{48}\
"])",
       "[\"\\u000b\\u0007\\u001b#\\u0000A😀H\"]", "Repaired: fixed 9 string escapes."},
      {"[\"a\tb\x01\"]", R"(["a\tb\u0001"])", "Repaired: escaped 2 control characters."},
      {"export default {\"a\": 1};", R"({"a":1})", "Repaired: removed the code around the value."},
      {"module.exports = [1]", "[1]", "Repaired: removed the code around the value."},
      {"const config = {\"a\": 1}", R"({"a":1})", "Repaired: removed the code around the value."},
      {"window.data.items= [1];", "[1]", "Repaired: removed the code around the value."},
      {"[1];", "[1]", "Repaired: removed the code around the value."},
      {"[1, 2]", "[1,2]", ""},
  };
  for (const RepairCase& c : cases) expectReads(c);
}

TEST(ReadLenientJson, ReadsTheStringEscapesAndLineContinuations) {
  const RepairCase cases[] = {
      // JSON's own escapes are no repair; a lone surrogate escape survives.
      {R"(["\"\\\/\b\f\n\r\t\u00e9\ud83d\ude00\ud800"])", R"(["\"\\/\b\f\n\r\té😀\ud800"])", ""},
      // A surrogate pair written as two escapes of another kind is joined too.
      {R"(['\u{D83D}\u{DE00}'])", R"(["😀"])", "Repaired: converted 1 single-quoted string; fixed 2 string escapes."},
      // Line continuations after LF, CR and CR LF yield nothing.
      {"[\"a\\\nb\\\rc\\\r\nd\"]", R"(["abcd"])", "Repaired: fixed 3 string escapes."},
      {R"(['it\'s', "\x7e"])", R"(["it's","~"])",
       "Repaired: converted 1 single-quoted string; fixed 2 string escapes."},
  };
  for (const RepairCase& c : cases) expectReads(c);
}

TEST(ReadLenientJson, ReadsNdjsonAndSkipsSpacesOfEveryKind) {
  const RepairCase cases[] = {
      {"{\"a\":1}\n{\"b\":2}\n{\"c\":3}\n", R"([{"a":1},{"b":2},{"c":3}])", "Read 3 NDJSON lines as an array."},
      {"1\r\n'x'\n\n[2]", R"([1,"x",[2]])",
       "Read 3 NDJSON lines as an array. Repaired: converted 1 single-quoted string."},
      // A block comment holding a line break separates values like one.
      {"1 /*\n*/ 2", "[1,2]", "Read 2 NDJSON lines as an array. Repaired: removed 1 comment."},
      {"\xEF\xBB\xBF{\xC2\xA0\"a\"\t:\xC2\xA0"
       "1}",
       R"({"a":1})", ""},
  };
  for (const RepairCase& c : cases) expectReads(c);
}

TEST(ReadLenientJson, ReadsNamesWithUnicodeLetters) {
  expectReads({"{naïve: 1, ключ: 2, $x_1: 3, 名前: 4}", R"({"naïve":1,"ключ":2,"$x_1":3,"名前":4})",
               "Repaired: quoted 4 keys."});
}

}  // namespace
}  // namespace brambix::json
