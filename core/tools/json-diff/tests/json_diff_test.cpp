/*
 * Checks diffValues end to end through the lenient reader, changesText and patchText. Each test
 * reads two texts, diffs them with chosen options, and compares the exact change lines, the patch
 * JSON or the fallback count. The cases cover type changes, numbers beyond double precision,
 * escaped paths and pointers, multiset, keyed and index array matching, whitespace folding, and
 * nesting 100000 levels deep.
 */
#include "core/tools/json-diff/json_diff.h"

#include <string>

#include <gtest/gtest.h>

#include "core/lib/json/reader.h"
#include "core/tools/json-diff/read_sides.h"

namespace brambix::json_diff {
namespace {

// The early return in diff value-initialises this, so a read failure gives empty texts and zero
// fallbacks.
struct Outcome {
  std::string changes, patch;
  std::uint32_t keyFallbacks;
};

// A read failure on either side is recorded as a test failure but does not stop the test. The
// patch is written from the modified document because patch values are ValueIds in that document.
Outcome diff(std::string_view original, std::string_view modified, DiffOptions options = {}) {
  auto a = json::readLenientJson(original);
  auto b = json::readLenientJson(modified);
  EXPECT_TRUE(a.ok() && b.ok()) << original << " / " << modified;
  if (!a.ok() || !b.ok()) return {};
  const Sides sides{a.value().document, b.value().document};
  const DiffResult result = diffValues(sides, options);
  return {changesText(sides, result), patchText(b.value().document, result), result.keyFallbacks};
}

// The default key "id" matches the DiffOptions default, so byKey() differs from the defaults only
// in byKey.
DiffOptions byKey(std::string key = "id") {
  DiffOptions options;
  options.byKey = true;
  options.matchKey = std::move(key);
  return options;
}

DiffOptions ignoring(bool order, bool whitespace) {
  DiffOptions options;
  options.ignoreOrder = order;
  options.ignoreWhitespace = whitespace;
  return options;
}

TEST(JsonDiff, ComparesValuesByTypeAndExactNumber) {
  struct Case {
    const char *a, *b, *changes;
  };
  // 1 against 1.0 and 1e300 against 1.0e300 are equal. 9007199254740993 against 9007199254740992
  // still differ even though both round to the same double, so numbers are not compared as doubles
  // alone. [1,2,3] against [3,2] by index gives a change at index 0, a match at index 1 and a
  // removal at index 2.
  const Case cases[] = {
      {R"({"a":1,"b":[1,2]})", R"({"b":[1,2,3],"a":1.0})", "+ $.b[2]: 3\n"},
      {"1", R"("1")", "! $: number 1 → string \"1\"\n"},
      {"12345678901234567890", "12345678901234567891", "~ $: 12345678901234567890 → 12345678901234567891\n"},
      {"9007199254740993", "9007199254740992", "~ $: 9007199254740993 → 9007199254740992\n"},
      {"1e300", "1.0e300", ""},
      {"[1,2,3]", "[3,2]", "~ $[0]: 1 → 3\n- $[2]: 3\n"},
      {R"({"a":{"b":null}})", R"({"a":[]})", "! $.a: object {\"b\":null} → array []\n"},
      {R"({"x":true})", R"({"y":false})", "- $.x: true\n+ $.y: false\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(diff(c.a, c.b).changes, c.changes) << c.a << " / " << c.b;
}

// Keys that are not plain identifiers are bracket-quoted in paths, while ok_1$ stays dotted. In
// pointers, '/' becomes ~1 and '~' becomes ~0, and the root's pointer is the empty string.
TEST(JsonDiff, WritesPathsAndPointersWithEscapes) {
  const Outcome keys = diff(R"({"a/b":1,"~x":2,"my key":3,"ok_1$":4})", R"({"a/b":0,"~x":0,"my key":0,"ok_1$":0})");
  EXPECT_EQ(keys.changes, "~ $[\"a/b\"]: 1 → 0\n~ $[\"~x\"]: 2 → 0\n~ $[\"my key\"]: 3 → 0\n~ $.ok_1$: 4 → 0\n");
  EXPECT_NE(keys.patch.find(R"("path": "/a~1b")"), std::string::npos);
  EXPECT_NE(keys.patch.find(R"("path": "/~0x")"), std::string::npos);
  EXPECT_EQ(diff(R"({"a":1,"b":[1,2]})", R"({"b":[1,2,3],"a":1.0})").patch,
            "[\n  {\n    \"op\": \"add\",\n    \"path\": \"/b/2\",\n    \"value\": 3\n  }\n]");
  EXPECT_EQ(diff("{}", R"({"o":{"k":[1]}})").patch,
            "[\n  {\n    \"op\": \"add\",\n    \"path\": \"/o\",\n    \"value\": {\n      \"k\": [\n        1\n      "
            "]\n    }\n  }\n]");
  EXPECT_EQ(diff("[1]", "[1]").patch, "[]");
  EXPECT_EQ(diff("1", "2").patch, "[\n  {\n    \"op\": \"replace\",\n    \"path\": \"\",\n    \"value\": 2\n  }\n]");
}

TEST(JsonDiff, ComparesArraysAsMultisetsByKeyOrByIndex) {
  // As multisets, [3,2] matches 3 and 2, so only the 1 is unmatched; it is reported at its
  // original index 0.
  const Outcome multiset = diff("[1,2,3]", "[3,2]", ignoring(true, false));
  EXPECT_EQ(multiset.changes, "- $[0]: 1\n");
  EXPECT_EQ(multiset.patch, "[\n  {\n    \"op\": \"remove\",\n    \"path\": \"/0\"\n  }\n]");
  // Counts matter: 1,1,2,3 against 1,"1",4,1 pairs both 1s. That leaves 2 and 3 removed at
  // original indexes 2 and 3, and "1" and 4 added at modified indexes 1 and 2, because number 1
  // and string "1" are not equal.
  const Outcome repeated = diff("[1,1,2,3]", R"([1,"1",4,1])", ignoring(true, false));
  EXPECT_EQ(repeated.changes, "- $[2]: 2\n- $[3]: 3\n+ $[1]: \"1\"\n+ $[2]: 4\n");
  // Removals run from the highest index down (/3 before /2), so one removal does not shift the
  // pointer of the next. Additions append with "/-".
  EXPECT_NE(repeated.patch.find("\"/3\"\n  },\n  {\n    \"op\": \"remove\",\n    \"path\": \"/2\""), std::string::npos);
  EXPECT_NE(repeated.patch.find("\"path\": \"/-\""), std::string::npos);
  // Objects in the array: the order is not ignored.
  EXPECT_EQ(diff(R"([{"a":1},2])", R"([2,{"a":1}])", ignoring(true, false)).changes,
            "! $[0]: object {\"a\":1} → number 2\n! $[1]: number 2 → object {\"a\":1}\n");

  // Items pair by id wherever they sit. The path filters on the key, while the pointer /0/v uses
  // the item's original index 0, not its modified index 1.
  const Outcome keyed = diff(R"([{"id":1,"v":"a"},{"id":2}])", R"([{"id":2},{"id":1,"v":"b"}])", byKey());
  EXPECT_EQ(keyed.changes, "~ $[?(@.id==1)].v: \"a\" → \"b\"\n");
  EXPECT_NE(keyed.patch.find("\"path\": \"/0/v\""), std::string::npos);
  // A key present on only one side yields the removal or addition of the whole item.
  const Outcome moved = diff(R"([{"id":"x"},{"id":"y"}])", R"([{"id":"z"},{"id":"x"}])", byKey());
  EXPECT_EQ(moved.changes, "- $[?(@.id==\"y\")]: {\"id\":\"y\"}\n+ $[?(@.id==\"z\")]: {\"id\":\"z\"}\n");
  EXPECT_EQ(diff(R"([{"my key":1,"v":1}])", R"([{"my key":1,"v":2}])", byKey("my key")).changes,
            "~ $[?(@[\"my key\"]==1)].v: 1 → 2\n");

  // One item without the key sends the whole array to index order and counts one fallback.
  const Outcome missing = diff(R"([{"id":1},{"v":2}])", R"([{"id":1},{"v":3}])", byKey());
  EXPECT_EQ(missing.changes, "~ $[1].v: 2 → 3\n");
  EXPECT_EQ(missing.keyFallbacks, 1U);
  // A repeated key counts as a fallback, arrays with no objects do not, and a blank key compares
  // by index without being counted.
  EXPECT_EQ(diff(R"([{"id":1},{"id":1}])", R"([])", byKey()).keyFallbacks, 1U);    // a repeated key
  EXPECT_EQ(diff("[1,2]", "[2,1]", byKey()).keyFallbacks, 0U);                     // no objects: plain index
  EXPECT_EQ(diff(R"([{"id":1}])", R"([{"id":2}])", byKey(" ")).keyFallbacks, 0U);  // a blank key: by index
  EXPECT_EQ(fallbackNotice(1, " "), "1 array of objects compared by index. Each item must have a unique \"id\" value.");
  EXPECT_EQ(fallbackNotice(3, "key"),
            "3 arrays of objects compared by index. Each item must have a unique \"key\" value.");
}

// Runs of whitespace, tab and U+00A0 included, fold together, and leading and trailing runs drop.
// A run between two characters still counts, so "a b" against "ab" differs.
TEST(JsonDiff, IgnoresWhitespaceRunsInStrings) {
  EXPECT_EQ(diff(R"({"s":" a \t b "})", R"({"s":"a\u00a0b"})", ignoring(false, true)).changes, "");
  EXPECT_EQ(diff(R"({"s":"a b"})", R"({"s":"ab"})", ignoring(false, true)).changes, "~ $.s: \"a b\" → \"ab\"\n");
  EXPECT_EQ(diff(R"(["a  b", "c"])", R"(["c", " a b"])", ignoring(true, true)).changes, "");
}

// Each of the 100000 levels adds "[0]", three characters, to the single change's path, so the
// line's length shows the walk reached the innermost value.
TEST(JsonDiff, WalksDeepNestingWithoutRecursion) {
  const std::string a = std::string(100000, '[') + "1" + std::string(100000, ']');
  const std::string b = std::string(100000, '[') + "2" + std::string(100000, ']');
  const Outcome deep = diff(a, b);
  EXPECT_EQ(deep.changes.size(), std::string("~ $: 1 → 2\n").size() + 100000 * 3);
}

}  // namespace
}  // namespace brambix::json_diff
