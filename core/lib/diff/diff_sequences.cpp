#include "core/lib/diff/diff_sequences.h"

#include <algorithm>
#include <cstddef>

namespace brambix::diff {
namespace {

using Ids = std::span<const std::int32_t>;

// The furthest x reached on each diagonal k (x - y), for k in -limit..limit.
class Frontier {
 public:
  explicit Frontier(int limit) : offset_(limit + 1), x_(static_cast<std::size_t>(2 * limit + 3), 0) {}
  int& at(int k) { return x_[static_cast<std::size_t>(k + offset_)]; }

 private:
  int offset_;
  std::vector<int> x_;
};

// The rounds' frontiers, each cut to the diagonals that round can read (-d..d),
// laid end to end: round d starts at d * d, so D rounds hold (D + 1)^2 values at most.
class SavedRounds {
 public:
  void save(Frontier& frontier, int d) {
    for (int k = -d; k <= d; ++k) values_.push_back(frontier.at(k));
  }
  int at(int d, int k) const { return values_[static_cast<std::size_t>(d * d + k + d)]; }

 private:
  std::vector<int> values_;
};

// Whether round d reaches diagonal k from the one above (an insertion) rather
// than from the one below (a deletion). Ties go to the deletion.
template <class Read>
bool fromAbove(int k, int d, Read x) {
  return k == -d || (k != d && x(k - 1) < x(k + 1));
}

// The middle's edit script, or nothing when it needs more than `limit` edits.
bool searchMiddle(Ids a, Ids b, int limit, std::vector<EditOp>& out) {
  const int n = static_cast<int>(a.size());
  const int m = static_cast<int>(b.size());
  const int most = std::min(limit, n + m);
  Frontier frontier(most);
  SavedRounds saved;
  int rounds = -1;
  for (int d = 0; d <= most && rounds < 0; ++d) {
    saved.save(frontier, d);
    for (int k = -d; k <= d; k += 2) {
      int x = d == 0                                                   ? 0
              : fromAbove(k, d, [&](int j) { return frontier.at(j); }) ? frontier.at(k + 1)
                                                                       : frontier.at(k - 1) + 1;
      int y = x - k;
      while (x < n && y < m && a[static_cast<std::size_t>(x)] == b[static_cast<std::size_t>(y)]) {
        ++x;
        ++y;
      }
      frontier.at(k) = x;
      if (x >= n && y >= m) {
        rounds = d;
        break;
      }
    }
  }
  if (rounds < 0) return false;

  // Backtrack from (n, m), collecting the script in reverse.
  std::vector<EditOp> reversed;
  reversed.reserve(static_cast<std::size_t>(n + m));
  int x = n;
  int y = m;
  for (int d = rounds; d >= 0; --d) {
    const int k = x - y;
    int previousX = 0;
    int previousY = 0;
    if (d > 0) {
      const int previousK = fromAbove(k, d, [&](int j) { return saved.at(d, j); }) ? k + 1 : k - 1;
      previousX = saved.at(d, previousK);
      previousY = previousX - previousK;
    }
    while (x > previousX && y > previousY) {
      reversed.push_back(EditOp::Equal);
      --x;
      --y;
    }
    if (d > 0) reversed.push_back(x == previousX ? EditOp::Insert : EditOp::Delete);
    x = previousX;
    y = previousY;
  }
  out.insert(out.end(), reversed.rbegin(), reversed.rend());
  return true;
}

}  // namespace

std::vector<EditOp> diffSequences(Ids a, Ids b, int maxEditDistance) {
  std::size_t prefix = 0;
  while (prefix < a.size() && prefix < b.size() && a[prefix] == b[prefix]) ++prefix;
  std::size_t suffix = 0;
  while (suffix < a.size() - prefix && suffix < b.size() - prefix &&
         a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix])
    ++suffix;

  std::vector<EditOp> ops(prefix, EditOp::Equal);
  const Ids middleA = a.subspan(prefix, a.size() - prefix - suffix);
  const Ids middleB = b.subspan(prefix, b.size() - prefix - suffix);
  if (middleA.empty() || middleB.empty() || !searchMiddle(middleA, middleB, maxEditDistance, ops)) {
    ops.insert(ops.end(), middleA.size(), EditOp::Delete);
    ops.insert(ops.end(), middleB.size(), EditOp::Insert);
  }
  ops.insert(ops.end(), suffix, EditOp::Equal);
  return ops;
}

}  // namespace brambix::diff
