#include "core/lib/diff/diff_sequences.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace brambix::diff {
namespace {

using Ids = std::vector<std::int32_t>;

// The script as letters: '=' equal, '-' delete, '+' insert.
std::string script(const Ids& a, const Ids& b, int bound = kMaxEditDistance) {
  std::string out;
  for (EditOp op : diffSequences(a, b, bound)) out += op == EditOp::Equal ? '=' : op == EditOp::Delete ? '-' : '+';
  return out;
}

TEST(DiffSequences, TakesPrefixAndSuffixAndFollowsTheTieRule) {
  struct Case {
    Ids a, b;
    std::string expected;
  };
  const Case cases[] = {
      {{}, {}, ""},
      {{1, 2, 3}, {1, 2, 3}, "==="},
      {{}, {1, 2}, "++"},
      {{1, 2}, {}, "--"},
      {{1, 2, 3}, {1, 9, 3}, "=-+="},  // a replaced middle: the deletion first
      {{1, 2, 3}, {1, 3}, "=-="},
      {{1, 3}, {1, 2, 3}, "=+="},
      {{1, 2}, {3, 4}, "--++"},                // nothing in common
      {{1, 2, 3, 4}, {3, 4, 1, 2}, "--==++"},  // ties prefer keeping the earlier run of b
      {{5, 1, 2, 6}, {7, 1, 2, 8}, "-+==-+"},
      {{1, 2, 1, 2}, {2, 1, 2, 1}, "-===+"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(script(c.a, c.b), c.expected) << testing::PrintToString(c.a) << " vs " << testing::PrintToString(c.b);
}

// A middle of `deleted` + 1 items against `inserted` + 1 items sharing one item
// needs exactly deleted + inserted edits.
std::string boundCase(int deleted, int inserted) {
  Ids a, b;
  for (int i = 0; i < deleted; ++i) a.push_back(1000 + i);
  a.push_back(1);
  b.push_back(1);
  for (int i = 0; i < inserted; ++i) b.push_back(5000 + i);
  return script(a, b);
}

TEST(DiffSequences, SearchesUpToTheBoundAndReplacesTheMiddleBeyondIt) {
  const std::string atBound = boundCase(1000, 1000);  // 2000 edits: still searched
  EXPECT_EQ(atBound, std::string(1000, '-') + "=" + std::string(1000, '+'));
  const std::string beyond = boundCase(1001, 1000);  // 2001 edits: a block replacement
  EXPECT_EQ(beyond, std::string(1002, '-') + std::string(1001, '+'));
  // The prefix and suffix stay equal around a replaced middle.
  EXPECT_EQ(script({7, 1, 2, 9}, {7, 3, 4, 9}, 1), "=--++=");
}

TEST(DiffSequences, ScriptsRebuildBothSidesAndAreShortest) {
  std::mt19937 random(12345);
  for (int round = 0; round < 400; ++round) {
    const int alphabet = 2 + static_cast<int>(random() % 5);
    Ids a(random() % 30), b(random() % 30);
    for (auto& id : a) id = static_cast<std::int32_t>(random() % alphabet);
    for (auto& id : b) id = static_cast<std::int32_t>(random() % alphabet);
    const auto ops = diffSequences(a, b);
    Ids fromA, fromB;
    std::size_t i = 0, j = 0, edits = 0;
    for (EditOp op : ops) {
      if (op == EditOp::Equal) {
        ASSERT_LT(i, a.size());
        ASSERT_LT(j, b.size());
        ASSERT_EQ(a[i], b[j]);
        fromA.push_back(a[i++]);
        fromB.push_back(b[j++]);
      } else if (op == EditOp::Delete) {
        fromA.push_back(a.at(i++));
        ++edits;
      } else {
        fromB.push_back(b.at(j++));
        ++edits;
      }
    }
    ASSERT_EQ(fromA, a);
    ASSERT_EQ(fromB, b);
    // Shortest: edits = |a| + |b| - 2 * LCS.
    std::vector<std::vector<int>> lcs(a.size() + 1, std::vector<int>(b.size() + 1, 0));
    for (std::size_t x = 1; x <= a.size(); ++x)
      for (std::size_t y = 1; y <= b.size(); ++y)
        lcs[x][y] = a[x - 1] == b[y - 1] ? lcs[x - 1][y - 1] + 1 : std::max(lcs[x - 1][y], lcs[x][y - 1]);
    ASSERT_EQ(edits, a.size() + b.size() - 2 * static_cast<std::size_t>(lcs[a.size()][b.size()]));
  }
}

}  // namespace
}  // namespace brambix::diff
