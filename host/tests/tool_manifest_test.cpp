/*
 * Tests the three manifest functions: checkToolManifest, which checks limits on a built manifest;
 * readToolManifest, which turns a JSON record into a manifest or a message naming the first bad
 * field; and serializeToolManifest, which must produce exact text. The helpers build a known-good
 * manifest with one or more default entries, so each case changes a single field and any message
 * can only come from that change. The checks count lengths in bytes, treat Unicode white space as
 * blank, and report only the first failure. The tests also pin down the order of those checks.
 */
#include "host/app/tool_manifest.h"

#include <gtest/gtest.h>

namespace brambix::host {
namespace {

using nlohmann::json;

// Builds a tool that passes every check, with empty keywords, so a test only has to change the
// field under test.
ToolEntry entry(std::string id) { return {std::move(id), "Name", "Category", {}}; }

// Version, app version and scheme are fixed valid values, so only the tool list varies between
// calls.
ToolManifest manifestOf(std::vector<ToolEntry> tools) { return {1, "2.11.0", "brambixapp", std::move(tools)}; }

// Wraps one tool in a single-entry manifest, so any error has to come from that tool.
std::optional<std::string> checkTool(ToolEntry tool) { return checkToolManifest(manifestOf({std::move(tool)})); }

TEST(ToolManifest, ListLengthIsOneToFiveHundred) {
  // 500 copies of the same id pass, so this check does not refuse duplicate ids.
  EXPECT_EQ(checkToolManifest(manifestOf(std::vector<ToolEntry>(500, entry("a")))), std::nullopt);
  // 0 and 501 are the first counts outside the accepted range of 1 to 500.
  for (size_t count : {size_t{0}, size_t{501}}) {
    EXPECT_EQ(checkToolManifest(manifestOf(std::vector<ToolEntry>(count, entry("a")))),
              "The tool list is empty or too long.")
        << count;
  }
}

TEST(ToolManifest, VersionAndSchemeAreShortAndNotBlank) {
  const std::string invalid = "The manifest version or scheme is invalid.";
  struct Case {
    std::string appVersion, scheme;
    bool ok;
  };
  // Limits are in bytes. 32 bytes passes and 33 fails, and sixteen two-byte characters make
  // exactly 32 bytes. One more ASCII byte makes 33 and fails.
  const Case cases[] = {
      {std::string(32, 'v'), std::string(32, 's'), true},
      {std::string(33, 'v'), "brambixapp", false},
      {"2.11.0", std::string(33, 's'), false},
      {"   ", "brambixapp", false},
      {"2.11.0", "", false},
      {"\u00a0\u2003", "brambixapp", false},  // Unicode white space is blank too
      {"2.11.0", "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9",
       true},  // 32 bytes
      {"2.11.0", "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9x",
       false},
  };
  for (const Case& c : cases) {
    ToolManifest manifest = manifestOf({entry("a")});
    manifest.appVersion = c.appVersion;
    manifest.scheme = c.scheme;
    // Printing both values on failure tells which case broke.
    EXPECT_EQ(checkToolManifest(manifest), c.ok ? std::nullopt : std::optional(invalid))
        << c.appVersion << "|" << c.scheme;
  }
  // The list length is checked first.
  ToolManifest both = manifestOf({});
  // Only one message comes back even when two fields are wrong.
  both.scheme = "";
  EXPECT_EQ(checkToolManifest(both), "The tool list is empty or too long.");
}

TEST(ToolManifest, ToolIdsAreShortLowerCaseWordsWithHyphens) {
  // 64 characters is the longest id accepted. Digits and hyphens are allowed alongside lower-case
  // letters.
  EXPECT_EQ(checkTool(entry(std::string(64, 'a'))), std::nullopt);
  EXPECT_EQ(checkTool(entry("json-viewer-2")), std::nullopt);
  // Refused in turn: one character too long, empty, upper case, underscore, space and a non-ASCII
  // letter.
  for (const std::string& id : {std::string(65, 'a'), std::string(""), std::string("Json"), std::string("json_viewer"),
                                std::string("json viewer"), std::string("caf\u00e9")}) {
    EXPECT_EQ(checkTool(entry(id)), "Invalid tool entry: " + id) << id;
  }
}

TEST(ToolManifest, NamesCategoriesAndKeywordsAreCountedInBytes) {
  // 100 bytes: 49 two-byte characters and two ASCII ones.
  std::string name;
  for (int i = 0; i < 49; ++i) name += "\u00e9";
  name += "ab";
  // Guards the byte arithmetic that follows: 49 × 2 + 2 = 100 bytes, the limit for a name.
  ASSERT_EQ(name.size(), 100u);
  ToolEntry tool = entry("t");
  tool.name = name;
  EXPECT_EQ(checkTool(tool), std::nullopt);
  tool.name = name + "c";
  EXPECT_EQ(checkTool(tool), "Invalid tool entry: t");
  // The name has only 98 characters but is 4 + 97 = 101 bytes, so it fails.
  tool.name = "\U0001F600" + std::string(97, 'x');  // a four-byte character: 101 bytes
  EXPECT_EQ(checkTool(tool), "Invalid tool entry: t");

  tool = entry("t");
  tool.category = std::string(101, 'c');
  EXPECT_EQ(checkTool(tool), "Invalid tool entry: t");
  // A lone tab counts as blank.
  tool.category = "\t";
  EXPECT_EQ(checkTool(tool), "Invalid tool entry: t");

  tool = entry("t");
  // 32 keywords of 64 bytes each is the most allowed. A 33rd keyword, a 65-byte keyword or a blank
  // keyword each fails.
  tool.keywords.assign(32, std::string(64, 'k'));
  EXPECT_EQ(checkTool(tool), std::nullopt);
  tool.keywords.push_back("k");  // 33 keywords
  EXPECT_EQ(checkTool(tool), "Invalid tool entry: t");
  tool.keywords = {std::string(65, 'k')};
  EXPECT_EQ(checkTool(tool), "Invalid tool entry: t");
  tool.keywords = {"  "};
  EXPECT_EQ(checkTool(tool), "Invalid tool entry: t");
}

TEST(ToolManifest, TheFirstFailingEntryIsNamedAsReceived) {
  ToolEntry blankName = entry("second");
  blankName.name = " ";
  // "Third" is an invalid id too, but only the earlier blank-name entry is reported. Entries are
  // checked in order and checking stops at the first failure.
  EXPECT_EQ(checkToolManifest(manifestOf({entry("first"), blankName, entry("Third")})), "Invalid tool entry: second");
}

TEST(ToolManifest, ReadsTheRecordAndSaysWhereItsShapeIsWrong) {
  // The version sits at the unsigned 32-bit maximum. An unknown top-level key and an unknown tool
  // field ("icon") are both accepted.
  const json good = {
      {"version", 4294967295u},
      {"appVersion", "2.11.0"},
      {"scheme", "brambixapp"},
      {"extra", true},
      {"tools", {{{"id", "a"}, {"name", "A"}, {"category", "C"}, {"keywords", json::array()}, {"icon", "x"}}}}};
  const auto read = readToolManifest(good);
  ASSERT_TRUE(std::holds_alternative<ToolManifest>(read));
  EXPECT_EQ(std::get<ToolManifest>(read).version, 4294967295u);

  struct Case {
    json patch;
    std::string problem;
  };
  const Case cases[] = {
      {{{"version", 4294967296u}}, "`version` must be an unsigned 32-bit integer"},
      {{{"version", 1.5}}, "`version` must be an unsigned 32-bit integer"},
      {{{"version", "1"}}, "`version` must be an unsigned 32-bit integer"},
      {{{"appVersion", nullptr}}, "`appVersion` must be a string"},
      {{{"tools", json::array({"json-viewer"})}}, "`tools[0]` must be an object"},
      {{{"tools", {{"id", "a"}}}}, "`tools` must be a list"},
      {{{"tools", {{{"id", "a"}, {"name", "A"}, {"category", "C"}, {"keywords", {1}}}}}},
       "`tools[0].keywords` must be a list of strings"},
      {{{"tools", {{{"id", "a"}, {"name", "A"}, {"keywords", json::array()}}}}}, "missing `tools[0].category`"},
  };
  for (const Case& c : cases) {
    json record = good;
    // update replaces top-level keys whole, so a "tools" patch swaps out the entire list instead
    // of merging into its entries.
    record.update(c.patch);
    const auto result = readToolManifest(record);
    ASSERT_TRUE(std::holds_alternative<std::string>(result)) << c.patch;
    EXPECT_EQ(std::get<std::string>(result), c.problem);
  }
  json missing = good;
  missing.erase("scheme");
  // A missing key gets its own wording, separate from the wrong-type messages.
  EXPECT_EQ(std::get<std::string>(readToolManifest(missing)), "missing `scheme`");
}

TEST(ToolManifest, WritesTheExactTextLaunchersRead) {
  // The names hold quotes, a backslash, non-ASCII and control characters, which test the escaping.
  ToolManifest manifest = manifestOf({
      {"json-viewer", "JSON \"Viewer\"", "Development", {"json", "tree\\view"}},
      {"uuid", "UUID \u2713 \U0001F600", "Generators\x01\n\t\x7f", {}},
  });
  manifest.version = 7;
  const std::string expected = R"({
  "version": 7,
  "appVersion": "2.11.0",
  "scheme": "brambixapp",
  "tools": [
    {
      "id": "json-viewer",
      "name": "JSON \"Viewer\"",
      "category": "Development",
      "keywords": [
        "json",
        "tree\\view"
      ]
    },
    {
      "id": "uuid",
      "name": "UUID )"
                               "\u2713 \U0001F600"
                               R"(",
      "category": "Generators\u0001\n\t)"
                               "\x7f"
                               R"(",
      "keywords": []
    }
  ]
})";
  EXPECT_EQ(serializeToolManifest(manifest), expected);
  // What JSON readers see is what was sent.
  const json parsed = json::parse(serializeToolManifest(manifest));
  // Parsing the text back gives the exact original bytes, control characters included.
  EXPECT_EQ(parsed["tools"][1]["category"], "Generators\x01\n\t\x7f");
}

}  // namespace
}  // namespace brambix::host
