/*
 * Tests the .env and .properties readers and the flat writers. The tests compare each Result,
 * value or rendered error, as one string. They also show that properties written from JSON read
 * back to the same JSON.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/tools/yaml-json/env_reader.h"
#include "core/tools/yaml-json/flat_writers.h"
#include "core/tools/yaml-json/properties_reader.h"

namespace brambix::yaml_json {
namespace {

// A value and an error become one string, so a table of cases can hold both.
std::string describe(const Result<std::string>& result) {
  return result ? result.value() : describeError(result.error());
}

TEST(EnvReader, ReadsVariables) {
  struct Case {
    std::u16string text;
    std::string json;
  };
  for (const Case& c : {
           // CR LF, "export" with extra spaces, spaces around '=' and a trailing " # note" are all
           // dropped, and a blank last line adds nothing.
           Case{u"# .env\nPORT=3000\r\nexport  NAME = app  # note\n\n", R"({"PORT":"3000","NAME":"app"})"},
           Case{u"A=#x\nB=a#b\nC=", R"({"A":"#x","B":"a#b","C":""})"},
           Case{u"A=\"l1\\n\\\"q\\\" \\x\"\nB='it \\n'\n", R"({"A":"l1\n\"q\" \\x","B":"it \\n"})"},
           Case{u"A='line\nnext' # c\nB=`${A}`", R"({"A":"line\nnext","B":"${A}"})"},
           Case{u"K=1\nJ=2\nK=3", R"({"K":"3","J":"2"})"},
           Case{u"export=1\na.b-c=2", R"({"export":"1","a.b-c":"2"})"},
       }) {
    EXPECT_EQ(describe(readEnv(c.text)), c.json);
  }
}

TEST(EnvReader, LocatesErrorsInUtf16Units) {
  struct Case {
    std::u16string text;
    std::string message;
  };
  for (const Case& c : {
           Case{u"A='x' 'y'", "Line 1, column 6: Unexpected text after the closing quote of A."},
           Case{u"A=1\n  1X=2", "Line 2, column 3: Expected KEY=value. Keys use letters, digits, and underscores."},
           Case{u"NOEQUALS", "Line 1, column 1: Expected KEY=value. Keys use letters, digits, and underscores."},
           Case{u"A=\"x\"y", "Line 1, column 6: Unexpected text after the closing quote of A."},
           Case{u"A='\U0001F600\nb' z", "Line 2, column 3: Unexpected text after the closing quote of A."},
           Case{u"\n B=\"open\n", "Line 2, column 4: The value of B has no closing quote."},
       }) {
    EXPECT_EQ(describe(readEnv(c.text)), c.message);
  }
}

TEST(PropertiesReader, ReadsEscapesContinuationsAndNesting) {
  struct Case {
    std::u16string text;
    std::string json;
  };
  for (const Case& c : {
           Case{u"server.port=8080\nspring.application.name=brambix",
                R"({"server":{"port":"8080"},"spring":{"application":{"name":"brambix"}}})"},
           Case{u"! c\n# c\n  a : 1\nb 2\nc\\ d=\\u00e9\\t\\q\nlong=one \\\n    two",
                R"({"a":"1","b":"2","c d":"é\tq","long":"one two"})"},
           Case{u"servers[0]=x\nservers[2].host=y", R"({"servers":["x",{"host":"y"}]})"},
           Case{u"m[1][0]=a\nm[0][0]=b", R"({"m":[["b"],["a"]]})"},
           // Keys that cannot nest stay whole.
           Case{u".a=1\nb..c=2\n[0]=3\nd.[0]=4", R"({".a":"1","b..c":"2","[0]":"3","d":["4"]})"},
           Case{u"a=1\na=2", R"({"a":"2"})"},
       }) {
    EXPECT_EQ(describe(readProperties(c.text)), c.json);
  }
}

TEST(PropertiesReader, RefusesConflictsAndBadEscapes) {
  EXPECT_EQ(describe(readProperties(u"a=1\na.b=2")),
            "Key \"a.b\" conflicts with \"a\". A key cannot hold both a value and nested keys.");
  EXPECT_EQ(describe(readProperties(u"a.b=2\na=1")),
            "Key \"a\" conflicts with the keys under \"a.\". A key cannot hold both a value and nested keys.");
  EXPECT_EQ(describe(readProperties(u"a.b=1\na[0]=2")),
            "Key \"a[0]\" conflicts with \"a\". A key cannot hold both a value and nested keys.");
  // The error names the line that holds the bad escape, always at column 1.
  EXPECT_EQ(describe(readProperties(u"ok=1\nbad=\\u12g4")),
            "Line 2, column 1: Invalid \\u escape. Use four hex digits, for example \\u00e9.");
}

TEST(FlatWriters, WritesEnvKeysAndQuoting) {
  struct Case {
    std::string json;
    std::string separator;
    std::string out;
  };
  for (const Case& c : {
           Case{R"({"database":{"maxPool":10}})", "__", "DATABASE__MAX_POOL=10\n"},
           Case{R"({"database":{"maxPool":10}})", "_", "DATABASE_MAX_POOL=10\n"},
           Case{R"({"a b":"x y"})", "__", "A_B='x y'\n"},
           Case{R"({"servers":["a",{}],"n":null,"v2Key":"it's","q":"a\\b\n\"c\""})", "__",
                "SERVERS__0=a\nSERVERS__1=\nN=\nV2_KEY=\"it's\"\nQ=\"a\\\\b\\n\\\"c\\\"\"\n"},
           Case{R"({"url":"postgres://u@h:5432/db?x=1"})", "__", "URL='postgres://u@h:5432/db?x=1'\n"},
       }) {
    EXPECT_EQ(describe(writeEnv(c.json, c.separator)), c.out) << c.json;
  }
  // Two JSON paths that flatten to the same env key are refused.
  EXPECT_EQ(describe(writeEnv(R"({"a":{"b":1},"a_b":2})", "_")),
            "\"a.b\" and \"a_b\" both become A_B. Rename one of them.");
}

TEST(FlatWriters, WritesPropertiesEscapes) {
  EXPECT_EQ(describe(writeProperties(R"({"a":{"b c":[1,true]},"k=#":" lead\ttab","u":"é😀"})")),
            "a.b\\ c[0]=1\na.b\\ c[1]=true\nk\\=\\#=\\ lead\\ttab\nu=\\u00e9\\ud83d\\ude00\n");
}

TEST(FlatWriters, NeedAnObjectAtTheTop) {
  EXPECT_EQ(describe(writeEnv("[1,2]", "__")), ".env needs an object at the top level. The input is an array.");
  EXPECT_EQ(describe(writeProperties("3")),
            ".properties needs an object at the top level. The input is a single value.");
  EXPECT_EQ(describe(writeProperties("null")), ".properties needs an object at the top level. The input is empty.");
}

TEST(ConfigRoundTrip, PropertiesWrittenReadBackGiveTheSameData) {
  const std::string json = R"({"a":{"b c":["x","y"]},"k=#":" lead\ttab","u":"é😀"})";
  const auto written = writeProperties(json);
  ASSERT_TRUE(written);
  std::u16string text;
  for (const char c : written.value()) text.push_back(static_cast<unsigned char>(c));
  EXPECT_EQ(describe(readProperties(text)), json);
}

}  // namespace
}  // namespace brambix::yaml_json
