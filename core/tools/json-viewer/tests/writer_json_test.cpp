/*
 * Compares the JSON writer with JSON.stringify output and checks indent settings, exact numbers in
 * every mode, string escaping, key sorting by UTF-16 code units and very deep nesting. Output that
 * would be too large goes through renderOutput with a byte limit and must end with the too-large
 * message instead of building the whole text.
 */
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "core/lib/json/json_writer.h"
#include "core/lib/json/sort_keys.h"
#include "core/lib/json/tests/document_builder.h"
#include "core/tools/json-viewer/render.h"

namespace brambix::json {
namespace {

using testing::documentOf;
using testing::nestedArrays;
using testing::nestedObjects;

// -0.0 is written as 0 and 1e21 as 1e+21, as JavaScript prints them. 5e-324 is the smallest
// positive double.
constexpr const char* kMixed = R"({"name":"Brambix","tags":["a","b"],"empty":{},"none":[],
  "n":[-0.0,0.1,1e21,1e-7,123456789012345680000,9007199254740992,-1.5e-300,5e-324],
  "t":true,"f":false,"z":null,"s":"q\"\\\n\t\u0001\u2028é😀"})";

TEST(FormatJson, WritesWhatJsonStringifyWritesCompactAndIndented) {
  const Document document = documentOf(kMixed);
  // Both expectations were printed by JSON.stringify for the same value.
  EXPECT_EQ(formatJson(document, document.root(), ""),
            "{\"name\":\"Brambix\",\"tags\":[\"a\",\"b\"],\"empty\":{},\"none\":[],\"n\":[0,0.1,1e+21,1e-7,"
            "123456789012345680000,9007199254740992,-1.5e-300,5e-324],\"t\":true,\"f\":false,\"z\":null,"
            "\"s\":\"q\\\"\\\\\\n\\t\\u0001\u2028é😀\"}");
  // A number argument is an indent width, so 2 means two spaces per level.
  EXPECT_EQ(formatJson(document, document.root(), 2),
            "{\n  \"name\": \"Brambix\",\n  \"tags\": [\n    \"a\",\n    \"b\"\n  ],\n  \"empty\": {},\n"
            "  \"none\": [],\n  \"n\": [\n    0,\n    0.1,\n    1e+21,\n    1e-7,\n    123456789012345680000,\n"
            "    9007199254740992,\n    -1.5e-300,\n    5e-324\n  ],\n  \"t\": true,\n  \"f\": false,\n"
            "  \"z\": null,\n  \"s\": \"q\\\"\\\\\\n\\t\\u0001\u2028é😀\"\n}");
}

TEST(FormatJson, IndentsWithATabOrAnyString) {
  const Document document = documentOf(R"({"a":[1,{"b":[]}]})");
  EXPECT_EQ(formatJson(document, document.root(), "\t"),
            "{\n\t\"a\": [\n\t\t1,\n\t\t{\n\t\t\t\"b\": []\n\t\t}\n\t]\n}");
  // A string indent is repeated once per level, so depth two has abab.
  EXPECT_EQ(formatJson(document, document.root(), "ab"),
            "{\nab\"a\": [\nabab1,\nabab{\nababab\"b\": []\nabab}\nab]\n}");
}

TEST(FormatJson, ReadsIndentSettingsAsJsonStringifyReadsItsThirdArgument) {
  // Widths are capped at 10 spaces and strings are cut to 10 UTF-16 units. A number too large for
  // any integer type still gives 10.
  EXPECT_EQ(indentFromSetting("2"), "  ");
  EXPECT_EQ(indentFromSetting("4"), "    ");
  EXPECT_EQ(indentFromSetting("0"), "");
  EXPECT_EQ(indentFromSetting("12"), std::string(10, ' '));
  EXPECT_EQ(indentFromSetting("99999999999999999999"), std::string(10, ' '));
  EXPECT_EQ(indentFromSetting("tab"), "\t");
  EXPECT_EQ(indentFromSetting("\t"), "\t");
  EXPECT_EQ(indentFromSetting("abcdefghijkl"), "abcdefghij");
  EXPECT_EQ(indentFromSetting("123456789😀"), "123456789");  // the pair would be units 10 and 11
}

TEST(FormatJson, WritesExactNumbersAsTheirTextInEveryMode) {
  Document document;
  // addExactNumber keeps the text as given, so 1e999, which is beyond double range, is printed
  // unchanged.
  const Member members[] = {{document.addString("big"), document.addExactNumber("12345678901234567890")},
                            {document.addString("huge"), document.addExactNumber("1e999")}};
  document.setRoot(document.addObject(members));
  struct Case {
    OutputMode mode;
    const char* expected;
  };
  for (const Case& c :
       {Case{OutputMode::Format, "{\n  \"big\": 12345678901234567890,\n  \"huge\": 1e999\n}"},
        Case{OutputMode::Minify, "{\"big\":12345678901234567890,\"huge\":1e999}"},
        Case{OutputMode::Sort, "{\n  \"big\": 12345678901234567890,\n  \"huge\": 1e999\n}"},
        Case{OutputMode::Yaml, "big: 12345678901234567890\nhuge: 1e999"},
        Case{OutputMode::Xml, "<root>\n  <big>12345678901234567890</big>\n  <huge>1e999</huge>\n</root>"}}) {
    // Sort matches Format here because the keys are already in order. The query text is ignored
    // outside Query mode.
    auto out = renderOutput(document, document.root(), c.mode, "  ", "");
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(out.value().text, c.expected) << static_cast<int>(c.mode);
  }
  auto queried = renderOutput(document, document.root(), OutputMode::Query, "  ", "$.big");
  ASSERT_TRUE(queried.ok());
  EXPECT_EQ(queried.value().text, "12345678901234567890");
}

TEST(FormatJson, WritesLoneSurrogatesAsEscapesAndKeepsPairs) {
  Document document;
  // "\ud800" alone, then "\udc00\ud83d\ude00" with the pair kept joined.
  const ValueId items[] = {document.addString("a\xED\xA0\x80z"), document.addString("\xED\xB0\x80\xF0\x9F\x98\x80")};
  document.setRoot(document.addArray(items));
  // The lone low surrogate is escaped on its own and is not joined with the high surrogate that
  // follows it.
  EXPECT_EQ(formatJson(document, document.root(), ""), "[\"a\\ud800z\",\"\\udc00😀\"]");
}

TEST(FormatJson, WritesNonFiniteNumbersAsNull) {
  Document document;
  const ValueId items[] = {document.addNumber(std::numeric_limits<double>::infinity()),
                           document.addNumber(std::numeric_limits<double>::quiet_NaN())};
  document.setRoot(document.addArray(items));
  // Infinity and NaN are written as null, as JSON.stringify writes them.
  EXPECT_EQ(formatJson(document, document.root(), ""), "[null,null]");
}

TEST(SortKeys, OrdersByUtf16CodeUnitsAtEveryDepthAndKeepsArrays) {
  const Document document =
      documentOf(R"({"b":1,"10":2,"9":3,"a":{"y":[{"d":1,"c":2},3,1],"x":0},"\uFF01":4,"😀":5,"A":6,"":7})");
  auto out = renderOutput(document, document.root(), OutputMode::Sort, "", "");
  ASSERT_TRUE(out.ok());
  // U+1F600 is D83D DE00 in UTF-16, so it comes before U+FF01 although its UTF-8 bytes sort after.
  EXPECT_EQ(out.value().text, R"({"":7,"10":2,"9":3,"A":6,"a":{"x":0,"y":[{"c":2,"d":1},3,1]},"b":1,"😀":5,"！":4})");
}

TEST(SortKeys, ComparesAsUtf16AcrossEveryEncodingLength) {
  struct Case {
    const char* a;
    const char* b;
  };
  // Each pair is in ascending UTF-16 order.
  for (const Case& c : {Case{"", "a"}, Case{"a", "ab"}, Case{"Z", "a"}, Case{"a\x7F", "a\xC2\x80"},
                        Case{"\xC3\xA9", "\xE2\x82\xAC"}, Case{"\xF0\x9F\x98\x80", "\xEE\x80\x80"},
                        Case{"\xED\xA0\x80", "\xF0\x90\x80\x80"},  // lone D800 before D800 DC00
                        Case{"\xF0\x90\x80\x80", "\xED\xB0\x80"},  // D800 DC00 before lone DC00
                        Case{"x\xF0\x9F\x98\x80", "x\xEF\xBC\x81"}}) {
    // Both directions are checked, so the order is strict as well as ascending.
    EXPECT_TRUE(keyBefore(c.a, c.b)) << c.a << " < " << c.b;
    EXPECT_FALSE(keyBefore(c.b, c.a)) << c.b << " !< " << c.a;
  }
  // Equal keys are not before each other, as a strict order for sorting requires.
  EXPECT_FALSE(keyBefore("same", "same"));
}

TEST(FormatJson, WritesAHundredThousandLevels) {
  const std::size_t depth = 100000;
  const Document arrays = nestedArrays(depth);
  // 100000 opening brackets, the 1, then 100000 closing brackets.
  const std::string expected = std::string(depth, '[') + "1" + std::string(depth, ']');
  EXPECT_EQ(formatJson(arrays, arrays.root(), ""), expected);
  auto sorted = renderOutput(arrays, arrays.root(), OutputMode::Sort, "", "");
  ASSERT_TRUE(sorted.ok());
  EXPECT_EQ(sorted.value().text, expected);

  const Document objects = nestedObjects(depth);
  auto minified = renderOutput(objects, objects.root(), OutputMode::Sort, "", "");
  ASSERT_TRUE(minified.ok());
  // Each level adds {"a": (5 bytes) and } (1 byte), which is 6 bytes per level, plus 1 byte for
  // the final 1.
  EXPECT_EQ(minified.value().text.size(), depth * 6 + 1);  // {"a": and } per level, and the 1
  EXPECT_EQ(minified.value().text.substr(0, 10), "{\"a\":{\"a\":");

  // Indented, this nesting needs about 10 GB: the limit stops it with a message.
  auto indented = renderOutput(arrays, arrays.root(), OutputMode::Format, "  ", "", 1 << 24);
  ASSERT_FALSE(indented.ok());
  EXPECT_EQ(indented.error().message, kOutputTooLarge);
}

}  // namespace
}  // namespace brambix::json
