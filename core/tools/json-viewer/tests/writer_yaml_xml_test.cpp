/*
 * Tests the YAML and XML writers through formatYaml and formatXml, which return the whole text.
 * Deep output goes through renderOutput, where a byte limit must stop it. yamlOf and xmlOf parse a
 * JSON text and render its root, so each case reads as JSON in and text out.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/lib/json/tests/document_builder.h"
#include "core/lib/json/xml_writer.h"
#include "core/lib/json/yaml_writer.h"
#include "core/tools/json-viewer/render.h"

namespace brambix::json {
namespace {

using testing::documentOf;
using testing::nestedArrays;
using testing::nestedObjects;

std::string yamlOf(std::string_view json) {
  const Document document = documentOf(json);
  return formatYaml(document, document.root());
}

std::string xmlOf(std::string_view json) {
  const Document document = documentOf(json);
  return formatXml(document, document.root());
}

TEST(Yaml, WritesScalarsAndEmptyContainersAlone) {
  struct Case {
    const char* json;
    const char* yaml;
  };
  // A root scalar or root empty container is written alone, with no trailing newline.
  for (const Case& c : {Case{"null", "null"}, Case{"true", "true"}, Case{"-1.5e-7", "-1.5e-7"},
                        Case{R"("yes")", R"("yes")"}, Case{"[]", "[]"}, Case{"{}", "{}"}}) {
    EXPECT_EQ(yamlOf(c.json), c.yaml) << c.json;
  }
}

TEST(Yaml, LaysOutBlocksWithDashesAndIndentation) {
  // A nested array starts on its parent's dash line (- - 2). An object inside an array puts its
  // first key after the dash. Empty containers are written inline as [] and {}.
  EXPECT_EQ(yamlOf(R"({"name":"x","list":[1,[2,3],{"a":1,"b":[]},[]],"obj":{"k":{"deep":null}},"e":{}})"),
            "name: \"x\"\n"
            "list:\n"
            "  - 1\n"
            "  - - 2\n"
            "    - 3\n"
            "  - a: 1\n"
            "    b: []\n"
            "  - []\n"
            "obj:\n"
            "  k:\n"
            "    deep: null\n"
            "e: {}");
  // The three opening brackets give "- - - 1". The 2 is indented four spaces to sit under the
  // innermost dash.
  EXPECT_EQ(yamlOf("[[[1,2]],[{\"a\":[true]}]]"), "- - - 1\n    - 2\n- - a:\n      - true");
}

TEST(Yaml, QuotesKeysThatWouldReadBackAsSomethingElse) {
  // Quoted here: keys that YAML would read as null, a boolean, a number or ~, the empty key, and
  // keys with a space or a non-ASCII letter. "nullable" stays plain, so only whole words count.
  EXPECT_EQ(yamlOf(R"({"plain_key-1":1,"_x":2,"null":3,"True":4,"off":5,"Y":6,"1.5":7,"0x1F":8,"~":9,"":10,)"
                   R"("a b":11,"é":12,"nullable":13})"),
            "plain_key-1: 1\n_x: 2\n\"null\": 3\n\"True\": 4\n\"off\": 5\n\"Y\": 6\n\"1.5\": 7\n\"0x1F\": 8\n"
            "\"~\": 9\n\"\": 10\n\"a b\": 11\n\"é\": 12\nnullable: 13");
}

TEST(Yaml, EscapesCharactersYamlWouldNotKeepRaw) {
  // DEL, a C1 control, NEL, the line separator, BOM and U+FFFF; JSON keeps them raw.
  EXPECT_EQ(yamlOf(R"({"s":"a\u007fb\u0081\u0085\u2028\ufeff\uffff\u00e9\n"})"),
            R"(s: "a\u007fb\u0081\u0085\u2028\ufeff\uffffé\n")");
}

TEST(Yaml, WritesAHundredThousandLevelsOfArraysOnOneLine) {
  const Document document = nestedArrays(100000);
  std::string expected;
  // Nested arrays stay on one line at 2 bytes per level, so this output is small.
  for (int i = 0; i < 100000; ++i) expected += "- ";
  expected += "1";
  EXPECT_EQ(formatYaml(document, document.root()), expected);
  // Nested objects indent every level, which a limit stops instead of exhausting memory.
  const Document objects = nestedObjects(100000);
  auto out = renderOutput(objects, objects.root(), OutputMode::Yaml, "", "", 1 << 24);
  ASSERT_FALSE(out.ok());
  EXPECT_EQ(out.error().message, kOutputTooLarge);
}

TEST(Xml, RepeatsMemberArraysAndNamesArrayItemsItem) {
  // An array under a key repeats that key's element once per item, with no wrapping element.
  EXPECT_EQ(xmlOf(R"({"a":[1,2]})"), "<root>\n  <a>1</a>\n  <a>2</a>\n</root>");
  // Items of an array that has no key are named item, and an empty one closes itself.
  EXPECT_EQ(xmlOf("[[]]"), "<root>\n  <item/>\n</root>");
  // Under a, each item of a becomes an <a>. The 1 inside [1] becomes <item>. The empty array
  // becomes <a/>, and null becomes an empty <b></b>.
  EXPECT_EQ(xmlOf(R"({"a":[[1],[],{"b":null}],"e":[],"o":{}})"),
            "<root>\n"
            "  <a>\n"
            "    <item>1</item>\n"
            "  </a>\n"
            "  <a/>\n"
            "  <a>\n"
            "    <b></b>\n"
            "  </a>\n"
            "  <e/>\n"
            "  <o/>\n"
            "</root>");
  EXPECT_EQ(xmlOf("[1,[true,\"x\"]]"),
            "<root>\n  <item>1</item>\n  <item>\n    <item>true</item>\n    <item>x</item>\n  </item>\n</root>");
  // A scalar root becomes the text inside <root>.
  EXPECT_EQ(xmlOf("\"text\""), "<root>text</root>");
  EXPECT_EQ(xmlOf("[]"), "<root/>");
  EXPECT_EQ(xmlOf("{}"), "<root/>");
}

TEST(Xml, MakesElementNamesFromAnyKey) {
  struct Case {
    const char* key;
    const char* name;
  };
  for (const Case& c :
       {Case{"plain", "plain"}, Case{"a.b-c_d", "a.b-c_d"}, Case{"", "_"}, Case{"1st", "_1st"}, Case{"-x", "_-x"},
        Case{"_ok", "_ok"}, Case{"a b<c>", "a_b_c_"}, Case{"é", "_"}, Case{"1é", "_1_"}, Case{"x😀", "x__"}}) {
    EXPECT_EQ(xmlElementName(c.key), c.name) << c.key;
  }
}

TEST(Xml, EscapesTextAndReplacesCharactersXmlForbids) {
  Document document;
  const Member members[] = {
      {document.addString("s"), document.addString("<a href=\"x\">&'</a>")},
      {document.addString("c"),
       document.addString("tab\tline\ncr\r nul\x01 lone\xED\xA0\x80 ff\xEF\xBF\xBF ok\xEF\xBF\xBD")}};
  document.setRoot(document.addObject(members));
  // The five XML specials become entities, tab and line feed stay raw, and CR becomes &#13;. The
  // characters after nul, lone and ff are each replaced by U+FFFD, while the one after ok is kept.
  EXPECT_EQ(formatXml(document, document.root()),
            "<root>\n"
            "  <s>&lt;a href=&quot;x&quot;&gt;&amp;&apos;&lt;/a&gt;</s>\n"
            "  <c>tab\tline\ncr&#13; nul\uFFFD lone\uFFFD ff\uFFFD ok\uFFFD</c>\n"
            "</root>");
}

TEST(Xml, HandlesAHundredThousandLevels) {
  // Every level indents, so the whole text would be about 10 GB: the limit stops it.
  const Document document = nestedArrays(100000);
  // 1 << 24 bytes is far below the text all these levels would need, so the limit ends the run.
  auto out = renderOutput(document, document.root(), OutputMode::Xml, "", "", 1 << 24);
  ASSERT_FALSE(out.ok());
  EXPECT_EQ(out.error().message, kOutputTooLarge);
  // 3,000 levels are written whole, the innermost item at its indentation.
  const Document shallower = nestedArrays(3000);
  const std::string xml = formatXml(shallower, shallower.root());
  // The innermost item sits under 3000 arrays at 2 spaces per level, so it is indented 6000
  // spaces.
  EXPECT_NE(xml.find("\n" + std::string(6000, ' ') + "<item>1</item>\n"), std::string::npos);
  // The text ends with </root> on its own line and has no final newline.
  EXPECT_EQ(xml.substr(xml.size() - 8), "\n</root>");
}

}  // namespace
}  // namespace brambix::json
