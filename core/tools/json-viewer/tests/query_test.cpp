/*
 * Tests the query grammar through renderOutput in Query mode with an empty indent, so each result
 * compares as compact JSON text or as the failure message. kData holds keys that can only be
 * reached with brackets: a space, a quote, a backslash, an all-digit key, an empty key and a star.
 * The path tests tie the two features together: every path from listPaths must run through
 * runQuery and find a value.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lib/json/json_writer.h"
#include "core/lib/json/paths.h"
#include "core/lib/json/query.h"
#include "core/lib/json/tests/document_builder.h"
#include "core/tools/json-viewer/render.h"

namespace brambix::json {
namespace {

using testing::documentOf;

constexpr const char* kData = R"({
  "tools": [{"name": "json", "tags": ["a", "b"]}, {"name": "yaml"}],
  "users": [{"name": "Ann"}, {"id": 2}, {"name": "Bo"}],
  "my key": 1, "it's": 2, "a\\b": 3, "0": "zero", "": "blank", "*": "star", "q\"": 4
})";

// The query's output, compact, or the failure message.
std::string query(const Document& document, std::string_view text) {
  // Calls the limit overload with its default limit, so the output is not capped.
  auto out = renderOutput(document, document.root(), OutputMode::Query, "", text);
  return out.ok() ? out.value().text : out.error().message;
}

TEST(Query, SelectsWithTheGrammarsEveryForm) {
  const Document document = documentOf(kData);
  struct Case {
    const char* query;
    const char* result;
  };
  for (const Case& c : {
           Case{"$", nullptr},  // the whole document, checked below
           Case{"$.tools[0].name", R"("json")"}, Case{"tools[1]", R"({"name":"yaml"})"},
           Case{"  $.tools[ 1 ].name  ", R"("yaml")"}, Case{"$tools[0].tags", R"(["a","b"])"},
           Case{"users[*].name", R"(["Ann","Bo"])"}, Case{"$.users.*.id", "[2]"},
           Case{"tools[*].tags[*]", R"(["a","b"])"}, Case{"$['my key']", "1"}, Case{"$[\"my key\"]", "1"},
           Case{R"($['it\'s'])", "2"}, Case{R"($['a\\b'])", "3"}, Case{R"($["q\""])", "4"}, Case{"$['0']", R"("zero")"},
           Case{"$['']", R"("blank")"}, Case{"$['*']", R"("star")"},
           Case{"$[*]", nullptr},  // every member value, checked by count below
       }) {
    // The two null-result cases are not compared inside the loop; their checks follow after it.
    if (!c.result) continue;
    EXPECT_EQ(query(document, c.query), c.result) << c.query;
  }
  // "$" alone selects the root, so its output must equal the whole document formatted with no
  // indent.
  EXPECT_EQ(query(document, "$"), formatJson(document, document.root(), ""));
  // Member values in the engine's key order: the array-index key "0" first.
  EXPECT_EQ(query(document, "$[*]").substr(0, 11), R"(["zero",[{")");
}

TEST(Query, ReportsMissingMatchesAndEmptyWildcards) {
  const Document document = documentOf(kData);
  struct Case {
    const char* query;
    const char* result;
  };
  for (const Case& c : {
           // A missing key, an out-of-range index or the wrong kind of step fails with the
           // no-match message. A wildcard that reaches nothing gives [] instead.
           Case{"$.missing", "No match for this query."},
           Case{"tools[5]", "No match for this query."},
           Case{"$.tools.0", "No match for this query."},  // a key never selects an array item
           Case{"$[0]", "No match for this query."},       // an index never selects a member
           Case{"$.tools[0].name.length", "No match for this query."},
           Case{"users[*].name.first", "[]"},
           Case{"nothing[*].name", "[]"},
           Case{"$['my key'][*]", "[]"},
           Case{"", "Enter a query."},
           Case{" \t\u00a0", "Enter a query."},
       }) {
    EXPECT_EQ(query(document, c.query), c.result) << c.query;
  }
  const Document noUsers = documentOf(R"({"tools":[]})");
  // A wildcard below a missing key still gives [] rather than the no-match message.
  EXPECT_EQ(query(noUsers, "users[*].name"), "[]");
}

TEST(Query, RefusesInvalidSyntax) {
  // Bracket keys may not have spaces inside the brackets, indices must be non-negative integers, a
  // path cannot end in a dot, and ".." is refused.
  for (const char* text : {"$['a", "$['a'", "$['a']x", "$['a' ]", "$[ 'a']", "$[", "$[]", "$[-1]", "$[1.5]", "$[a]",
                           "$.", "$.a.", "$..a", "a..b", "$[0]x", "$[0]]", "$['a\\']", "$[\"a']"}) {
    auto parsed = parseQuery(text);
    EXPECT_FALSE(parsed.ok()) << text;
    if (!parsed.ok()) {
      // Every syntax error gives this same message, with no position.
      EXPECT_EQ(parsed.error().message, "Invalid query syntax.") << text;
    }
  }
}

TEST(Paths, ListsDepthFirstWithEscapedKeys) {
  const Document document =
      documentOf(R"({"a":{"b c":[1,{"d":2}]},"it's":{"x\\y":[]},"dot.ted":0,"plain_ünï":0,"tab\t":0,"":0})");
  // Keys that are plain identifiers, including non-ASCII letters, are written in dot form. Other
  // keys go in single-quoted brackets with ' escaped, as in it\'s. A backslash stays raw in dot
  // form, as in x\y.
  EXPECT_EQ(listPaths(document, document.root()),
            (std::vector<std::string>{"a", "a['b c']", "a['b c'][0]", "a['b c'][1]", "a['b c'][1].d", R"(['it\'s'])",
                                      R"(['it\'s'].x\y)", "['dot.ted']", "plain_ünï", "['tab\t']", "['']"}));
  // The third argument caps how many paths are listed. Here the cap of 3 keeps the first three
  // paths in depth-first order.
  EXPECT_EQ(listPaths(document, document.root(), 3), (std::vector<std::string>{"a", "a['b c']", "a['b c'][0]"}));
  const Document scalar = documentOf("7");
  // A scalar root has no paths at all.
  EXPECT_TRUE(listPaths(scalar, scalar.root()).empty());
  // A key in U+00A0 (JavaScript whitespace) needs brackets too.
  const Document spaced = documentOf(R"({"a\u00a0b":1})");
  EXPECT_EQ(listPaths(spaced, spaced.root()), (std::vector<std::string>{"['a\u00a0b']"}));
}

TEST(Paths, EveryListedPathQueriesBackItsValue) {
  const Document document = documentOf(kData);
  for (const std::string& path : listPaths(document, document.root())) {
    auto match = runQuery(document, document.root(), path);
    ASSERT_TRUE(match.ok()) << path;
    EXPECT_TRUE(match.value().found) << path;
  }
}

TEST(Paths, StopAtTheLimitInAHundredThousandLevels) {
  const Document document = testing::nestedArrays(100000);
  // With a cap of 100, the walk through 100000 levels stops after 100 paths. Paths have no leading
  // $, so the third path is [0][0][0].
  const auto paths = listPaths(document, document.root(), 100);
  ASSERT_EQ(paths.size(), 100u);
  EXPECT_EQ(paths[2], "[0][0][0]");
}

}  // namespace
}  // namespace brambix::json
