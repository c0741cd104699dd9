/*
 * Tests compareLines and the unified patch end to end. compare splits both texts, interns them
 * with one interner, compares the ids and renders the patch, and entries prints the line entries
 * so each case reads as one string. The cases cover pairing deletions with insertions, similarity
 * rounding, the empty-text rule, the comparison options, merging nearby changes into one hunk, and
 * hunk header counts.
 */
#include "core/tools/text-compare/line_compare.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/tools/text-compare/text_lines.h"
#include "core/tools/text-compare/unified_patch.h"

namespace brambix::text_compare {
namespace {

// Keeps the texts beside the results. The line views built from them are used only inside compare,
// while run still owns the strings.
struct Outcome {
  std::string original, modified;
  LineComparison comparison;
  std::string patch;
};

Outcome compare(std::string original, std::string modified, CompareOptions options = {}) {
  Outcome run{std::move(original), std::move(modified), {}, {}};
  const auto a = splitLines(run.original);
  const auto b = splitLines(run.modified);
  LineInterner interner(options);
  const auto ids = interner.intern(a);
  const auto otherIds = interner.intern(b);
  run.comparison = compareLines({ids, otherIds, run.original.empty(), run.modified.empty()});
  run.patch = patchText(unifiedPatch(run.comparison.ops), a, b);
  return run;
}

// Entries as "type:lineNumber/oldLineNumber" words.
std::string entries(const LineComparison& c) {
  std::string out;
  for (const LineEntry& e : c.entries) {
    out += out.empty() ? "" : " ";
    // Picks the letter by LineType value: 0 is U, 1 is M, 2 is R and 3 is A.
    out += "UMRA"[static_cast<int>(e.type)];
    out += std::to_string(e.lineNumber) + "/" + std::to_string(e.oldLineNumber);
  }
  return out;
}

TEST(TextCompareLines, PairsDeletionsWithInsertionsAndCountsSimilarity) {
  // Replacing b with x is one deletion and one insertion, paired into M1/1. 2 equal lines out of 3
  // gives 67.
  const Outcome replaced = compare("a\nb\nc", "a\nx\nc");
  EXPECT_EQ(entries(replaced.comparison), "U0/0 M1/1 U2/2");
  EXPECT_EQ(replaced.comparison.similarity, 67);
  EXPECT_FALSE(replaced.comparison.identical);
  EXPECT_EQ(replaced.patch, "--- original\n+++ modified\n@@ -1,3 +1,3 @@\n a\n-b\n+x\n c\n");

  // More deletions than insertions: the first pair is modified, the rest removed.
  const Outcome uneven = compare("a\nb\nc\nd", "a\nx\nd");
  EXPECT_EQ(entries(uneven.comparison), "U0/0 M1/1 R2/2 U2/3");
  EXPECT_EQ(uneven.comparison.counts.modified, 1);
  EXPECT_EQ(uneven.comparison.counts.removed, 1);
  // The modified and removed entries form one run, so only index 1 starts a change.
  EXPECT_EQ(uneven.comparison.changeStarts, (std::vector<std::int32_t>{1}));

  const Outcome inserted = compare("1\n2\n3\n4\n5\n6\n7\n8\n9\n10", "1\n2\n3\n4\n5\nnew\n6\n7\n8\n9\n10");
  EXPECT_EQ(inserted.comparison.counts.added, 1);
  EXPECT_EQ(inserted.comparison.counts.unchanged, 10);
  EXPECT_EQ(inserted.comparison.similarity, 91);  // 10 of 11, rounded

  EXPECT_EQ(compare("", "x").comparison.similarity, 0);
  EXPECT_EQ(compare("", "\nx").comparison.similarity, 0);  // one empty text, whatever its lines
  // Two empty texts count as fully similar.
  EXPECT_EQ(compare("", "").comparison.similarity, 100);
  EXPECT_TRUE(compare("same\ntext", "same\ntext").comparison.identical);
}

TEST(TextCompareLines, OptionsDecideWhichLinesAreEqual) {
  const CompareOptions whitespace{true, false}, caseless{false, true};
  // With whitespace ignored, the doubled inner space and the spaces at the ends no longer count;
  // without the option the lines differ.
  EXPECT_TRUE(compare("a  b", " a b ", whitespace).comparison.identical);
  EXPECT_FALSE(compare("a  b", " a b ").comparison.identical);
  // Caseless matching also lower-cases letters outside ASCII, as the two pairs below show.
  EXPECT_TRUE(compare("Hello", "hello", caseless).comparison.identical);
  EXPECT_TRUE(compare("\xC3\x89T\xC3\x89", "\xC3\xA9t\xC3\xA9", caseless).comparison.identical);  // ÉTÉ, été
  EXPECT_TRUE(compare("\xCE\x91\xCE\xA3", "\xCE\xB1\xCF\x82", caseless).comparison.identical);    // ΑΣ, ας
  EXPECT_EQ(compare("a\r\nb", "a\nb").comparison.counts.modified, 1);                             // the CR stays
  EXPECT_EQ(compare("a\nb\n", "a\nb").comparison.counts.removed, 1);  // the final LF makes a last empty line
}

TEST(TextComparePatch, MergesNearChangesAndWritesHeaderCounts) {
  // Changes at lines 1 and 8 have six lines between them: one hunk.
  const Outcome near = compare("1\n2\n3\n4\n5\n6\n7\n8", "x\n2\n3\n4\n5\n6\n7\ny");
  // Six unchanged lines lie between the two changes, and the test expects them in one hunk.
  EXPECT_EQ(near.patch, "--- original\n+++ modified\n@@ -1,8 +1,8 @@\n-1\n+x\n 2\n 3\n 4\n 5\n 6\n 7\n-8\n+y\n");
  // Seven lines between them: two hunks, each with three lines of context at most.
  const Outcome far = compare("1\n2\n3\n4\n5\n6\n7\n8\n9", "x\n2\n3\n4\n5\n6\n7\n8\ny");
  EXPECT_EQ(far.patch,
            "--- original\n+++ modified\n@@ -1,4 +1,4 @@\n-1\n+x\n 2\n 3\n 4\n@@ -6,4 +6,4 @@\n 6\n 7\n 8\n-9\n+y\n");
  // 3 and 12 are the positions of -1 and -9 when the two file header lines and each hunk header
  // are counted as patch lines.
  EXPECT_EQ(unifiedPatch(far.comparison.ops).changeStarts, (std::vector<std::int32_t>{3, 12}));
  // An empty side still gets its counts, with the start at 0.
  EXPECT_EQ(compare("", "a\nb").patch, "--- original\n+++ modified\n@@ -1,1 +1,2 @@\n-\n+a\n+b\n");
  // An addition at the end gets the three lines before it as context.
  EXPECT_EQ(compare("a\nb\nc", "a\nb\nc\nd").patch, "--- original\n+++ modified\n@@ -1,3 +1,4 @@\n a\n b\n c\n+d\n");
  // Identical texts give no patch at all, not even the file headers.
  EXPECT_EQ(compare("a\nb", "a\nb").patch, "");
}

}  // namespace
}  // namespace brambix::text_compare
