/*
 * Turns a sequence of edit operations into unified-patch records. A first pass counts the original
 * and modified lines before each operation and groups nearby changes into hunks. A second pass
 * emits the two file headers, one header per hunk with its line ranges, and one Context, Removed
 * or Added record for each operation inside the hunk's context window. patchText then renders
 * these records against the caller's line lists, since the records hold line indices rather than
 * text.
 */
#include "core/tools/text-compare/unified_patch.h"

#include <algorithm>
#include <string>

namespace brambix::text_compare {
namespace {

using diff::EditOp;

// Indices into ops of the first and last non-Equal entries of one group.
struct Hunk {
  std::size_t firstChange;
  std::size_t lastChange;
};

}  // namespace

UnifiedPatch unifiedPatch(std::span<const EditOp> ops, int context) {
  UnifiedPatch patch;
  // Original and modified lines before each entry.
  std::vector<std::int32_t> oldBefore(ops.size() + 1), newBefore(ops.size() + 1);
  std::vector<Hunk> hunks;
  // Changes separated by at most 2 * context equal entries share a hunk because their context
  // windows meet. With context 3, six equal lines between changes keep one hunk and seven split
  // it.
  const auto gap = static_cast<std::size_t>(2 * context);
  for (std::size_t i = 0; i < ops.size(); ++i) {
    oldBefore[i + 1] = oldBefore[i] + (ops[i] != EditOp::Insert ? 1 : 0);
    newBefore[i + 1] = newBefore[i] + (ops[i] != EditOp::Delete ? 1 : 0);
    if (ops[i] == EditOp::Equal) continue;
    if (!hunks.empty() && i - hunks.back().lastChange - 1 <= gap) {
      hunks.back().lastChange = i;
    } else {
      hunks.push_back({i, i});
    }
  }
  // No changes gives an empty patch with no headers, which patchText renders as empty text.
  if (hunks.empty()) return patch;

  patch.lines.push_back({PatchLineKind::OriginalHeader});
  patch.lines.push_back({PatchLineKind::ModifiedHeader});
  const auto reach = static_cast<std::size_t>(context);
  for (const Hunk& hunk : hunks) {
    // The window reaches context entries on each side of the group, clamped to the ops.
    const std::size_t from = hunk.firstChange > reach ? hunk.firstChange - reach : 0;
    const std::size_t to = std::min(ops.size(), hunk.lastChange + reach + 1);
    const std::int32_t oldCount = oldBefore[to] - oldBefore[from];
    const std::int32_t newCount = newBefore[to] - newBefore[from];
    // Start lines are 1-based, but a side with zero lines keeps the count before it. For example,
    // inserting two lines into an empty original gives "-0,0 +1,2".
    patch.lines.push_back({PatchLineKind::Hunk, oldBefore[from] + (oldCount > 0 ? 1 : 0), oldCount,
                           newBefore[from] + (newCount > 0 ? 1 : 0), newCount});
    for (std::size_t i = from; i < to; ++i) {
      // A run starts at a change that opens the window or follows an Equal; changeStarts records
      // the index its record is about to take.
      const bool startsRun = ops[i] != EditOp::Equal && (i == from || ops[i - 1] == EditOp::Equal);
      if (startsRun) patch.changeStarts.push_back(static_cast<std::int32_t>(patch.lines.size()));
      // Context and Removed records carry the original's 0-based index and Added records the
      // modified text's, both read from the before-counts.
      if (ops[i] == EditOp::Equal)
        patch.lines.push_back({PatchLineKind::Context, oldBefore[i]});
      else if (ops[i] == EditOp::Delete)
        patch.lines.push_back({PatchLineKind::Removed, oldBefore[i]});
      else
        patch.lines.push_back({PatchLineKind::Added, newBefore[i]});
    }
  }
  return patch;
}

std::string patchText(const UnifiedPatch& patch, std::span<const std::string_view> original,
                      std::span<const std::string_view> modified) {
  std::string out;
  // Record indices are used directly, so the spans must be the same line lists the ops were
  // computed from.
  const auto line = [](std::span<const std::string_view> lines, std::int32_t index) {
    return lines[static_cast<std::size_t>(index)];
  };
  for (const PatchLine& p : patch.lines) {
    switch (p.kind) {
      case PatchLineKind::OriginalHeader: out += "--- original"; break;
      case PatchLineKind::ModifiedHeader: out += "+++ modified"; break;
      case PatchLineKind::Hunk:
        out += "@@ -" + std::to_string(p.a) + "," + std::to_string(p.b) + " +" + std::to_string(p.c) + "," +
               std::to_string(p.d) + " @@";
        break;
      case PatchLineKind::Context: out.append(" ").append(line(original, p.a)); break;
      case PatchLineKind::Removed: out.append("-").append(line(original, p.a)); break;
      case PatchLineKind::Added: out.append("+").append(line(modified, p.a)); break;
    }
    out.push_back('\n');
  }
  return out;
}

}  // namespace brambix::text_compare
