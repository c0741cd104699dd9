/*
 * Turns the edit operations between two line-id sequences into line entries, counts, change
 * starts, a similarity percentage and an identical flag. compareLines walks the operations with
 * one index per side and buffers deletions and insertions. At each equal line, and at the end,
 * flush turns the buffered changes into modified, removed and added entries. changeStarts then
 * marks where each run of changes begins.
 */
#include "core/tools/text-compare/line_compare.h"

#include <algorithm>

#include "core/lib/js/rounding.h"

namespace brambix::text_compare {
namespace {

using diff::EditOp;

// Pairs the pending deletions and insertions by position (modified lines), then
// the rest as removed or added lines.
void flush(std::vector<std::int32_t>& deleted, std::vector<std::int32_t>& inserted, LineComparison& out) {
  // Pairs by position. With three deletions and one insertion, the first deletion and the
  // insertion make one Modified entry, and the other two deletions become Removed.
  const std::size_t paired = std::min(deleted.size(), inserted.size());
  for (std::size_t i = 0; i < paired; ++i) out.entries.push_back({LineType::Modified, inserted[i], deleted[i]});
  for (std::size_t i = paired; i < deleted.size(); ++i)
    out.entries.push_back({LineType::Removed, deleted[i], deleted[i]});
  // Within a run, entries always come out modified first, then removed, then added, whatever the
  // order of the operations.
  for (std::size_t i = paired; i < inserted.size(); ++i) out.entries.push_back({LineType::Added, inserted[i], -1});
  out.counts.modified += static_cast<std::int32_t>(paired);
  out.counts.removed += static_cast<std::int32_t>(deleted.size() - paired);
  out.counts.added += static_cast<std::int32_t>(inserted.size() - paired);
  // Clearing lets the same buffers hold the next run of changes.
  deleted.clear();
  inserted.clear();
}

}  // namespace

std::vector<std::int32_t> changeStarts(std::span<const LineEntry> entries) {
  std::vector<std::int32_t> starts;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].type == LineType::Unchanged) continue;
    // A changed entry starts a change when it comes first or follows an unchanged one, so each
    // unbroken run yields one start.
    if (i == 0 || entries[i - 1].type == LineType::Unchanged) starts.push_back(static_cast<std::int32_t>(i));
  }
  return starts;
}

LineComparison compareLines(const Sides& sides) {
  LineComparison out;
  out.ops = diff::diffSequences(sides.original, sides.modified);
  // This is only a size hint; push_back still grows the vector if a run produces more entries.
  out.entries.reserve(std::max(sides.original.size(), sides.modified.size()));
  std::vector<std::int32_t> deleted, inserted;
  std::int32_t oldIndex = 0, newIndex = 0, equal = 0;
  for (EditOp op : out.ops) {
    if (op == EditOp::Delete) {
      deleted.push_back(oldIndex++);
    } else if (op == EditOp::Insert) {
      inserted.push_back(newIndex++);
    } else {
      // An equal line ends the pending run, so its changes are flushed first and entries stay in
      // text order.
      flush(deleted, inserted, out);
      out.entries.push_back({LineType::Unchanged, newIndex++, oldIndex++});
      ++equal;
    }
  }
  // Flushes any changes left after the last equal line.
  flush(deleted, inserted, out);
  out.counts.unchanged = equal;
  out.changeStarts = changeStarts(out.entries);

  if (sides.originalEmpty && sides.modifiedEmpty) {
    out.similarity = 100;
  } else if (sides.originalEmpty || sides.modifiedEmpty) {
    out.similarity = 0;
  } else {
    const auto longer = static_cast<double>(std::max(sides.original.size(), sides.modified.size()));
    // For 2 equal lines out of 3, 2 / 3 * 100 = 66.67, which rounds to 67. Dividing by the longer
    // side keeps the result between 0 and 100.
    out.similarity = static_cast<int>(js::mathRound(equal / longer * 100));
  }
  // This compares ids, not raw text, so the interner's options decide whether the texts count as
  // identical.
  out.identical = sides.original.size() == sides.modified.size() &&
                  std::equal(sides.original.begin(), sides.original.end(), sides.modified.begin());
  return out;
}

}  // namespace brambix::text_compare
