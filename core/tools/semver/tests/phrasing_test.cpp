/*
 * Tests the user-facing wording of the semver tools against expected texts. It checks that message
 * constants and error prefixes match a JSON twin table, and that comparator alternatives become
 * one sentence each per ecosystem. It also covers the pre-release note, splitting a version list,
 * and sorting that keeps equal versions in input order.
 */
#include <gtest/gtest.h>

#include "core/lib/tests/twin_table.h"
#include "core/tools/semver/calculator.h"
#include "core/tools/semver/sorting.h"

namespace brambix::semver {
namespace {

// The view's npm rules take these texts from the same table.
TEST(SemverPhrasing, CheckAndCompareTextsAreTheViewsTable) {
  // The table is keyed by message name. Constants are compared whole, but each version error only
  // has to start with the table's text, because substr cuts the error to the length of that text.
  const auto loaded = testing::loadTwinTable("core/tools/semver/messages.twin.json");
  const auto& table = loaded.rows();
  EXPECT_EQ(table["fixRangeFirst"].get<std::string>(), kFixRangeFirst);
  EXPECT_EQ(table["buildMetadataNote"].get<std::string>(), kBuildMetadataNote);
  const std::string first = table["firstVersion"], second = table["secondVersion"];
  const auto badFirst = compareVersions(Ecosystem::Cargo, "x", "1.0.0");
  EXPECT_EQ(badFirst.error.value_or("").substr(0, first.size()), first);
  const auto badSecond = compareVersions(Ecosystem::Cargo, "1.0.0", "x");
  EXPECT_EQ(badSecond.error.value_or("").substr(0, second.size()), second);
  // Cargo cannot parse ">>1" as a range, so the report sets rangeError and still returns one check
  // for the version, whose error asks the user to fix the range first.
  const auto check = checkRange(Ecosystem::Cargo, ">>1", "1.0.0");
  ASSERT_TRUE(check.rangeError);
  ASSERT_EQ(check.checks.size(), 1u);
  EXPECT_EQ(check.checks[0].error, table["fixRangeFirst"].get<std::string>());
}

TEST(SemverPhrasing, SentencesPerAlternative) {
  const std::vector<Comparators> npm = {{">=1.2.0", "<2.0.0-0"}, {}, {"<3.0.0-rc.1"}};
  // An empty comparator list is an alternative that accepts anything: it prints as * and reads
  // "Any version."
  EXPECT_EQ(normalizedRange(npm, " "), ">=1.2.0 <2.0.0-0 || * || <3.0.0-rc.1");
  const auto sentences = rangeSentences(Ecosystem::Npm, npm);
  ASSERT_EQ(sentences.size(), 3u);
  // For npm the "-0" on the upper bound 2.0.0-0 is left out of the sentence, while the Cargo case
  // below keeps it.
  EXPECT_EQ(sentences[0], "At least 1.2.0 and below 2.0.0.");
  EXPECT_EQ(sentences[1], "Any version.");
  EXPECT_EQ(sentences[2], "Below 3.0.0-rc.1.");
  EXPECT_EQ(rangeSentences(Ecosystem::Cargo, {{"<2.0.0-0"}})[0], "Below 2.0.0-0.");
  EXPECT_EQ(rangeSentences(Ecosystem::Python, {{"!=1.4.*", "===x", "*", "<=2", ">1"}})[0],
            "Not a 1.4.x version and exactly the string x and any version and at most 2 and above 1.");
  EXPECT_EQ(rangeSentences(Ecosystem::Composer, {{">=1.0.0.0-beta", "<=2.0.1.5"}})[0],
            "At least 1.0.0-beta and at most 2.0.1.5.");
}

TEST(SemverPhrasing, PreReleaseNotes) {
  EXPECT_EQ(preReleaseNote(Ecosystem::Npm, {"1.2.0"}),
            "Pre-releases match only for 1.2.0, because a comparator names a pre-release of that version.");
  // The repeated 1.2.0 is named once, and with two versions the wording switches to "or" and
  // "those versions".
  EXPECT_EQ(preReleaseNote(Ecosystem::Npm, {"1.2.0", "2.0.0", "1.2.0"}),
            "Pre-releases match only for 1.2.0 or 2.0.0, because a comparator names a pre-release of those versions.");
}

TEST(SemverPhrasing, VersionListSplitsAtLinesCommasAndSpaces) {
  // Commas, newlines, tabs, plain spaces and a no-break space (U+00A0) all separate entries, and
  // empty pieces are dropped.
  EXPECT_EQ(splitVersionList(" 1.0,2.0\n\n 3.0\t4.0\u00a05.0 ,"),
            (std::vector<std::string>{"1.0", "2.0", "3.0", "4.0", "5.0"}));
  EXPECT_TRUE(splitVersionList(" ,\n").empty());
}

TEST(SemverPhrasing, SortKeepsEqualVersionsInInputOrder) {
  // In Python 1.0.0 and 1.0 are equal, so they keep their input order, and the epoch in 1!0.1 puts
  // it last.
  EXPECT_EQ(sortVersions(Ecosystem::Python, "2.0 1.0.0 1.0 1!0.1 1.0rc1").value(),
            (std::vector<std::string>{"1.0rc1", "1.0.0", "1.0", "2.0", "1!0.1"}));
  // One bad entry fails the whole sort, and its message starts with that entry.
  EXPECT_EQ(sortVersions(Ecosystem::Cargo, "1.0.0 x").error().message,
            "x: Not a valid Cargo version. Use MAJOR.MINOR.PATCH, such as 1.4.2.");
}

}  // namespace
}  // namespace brambix::semver
