// Text Compare's comparison of two texts given as line ids (lines interned after
// normalisation): line entries, changes, counts, similarity and the unified patch
// as records. Callers keep the texts and build every string from these records.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/lib/diff/diff_sequences.h"

namespace brambix::text_compare {

enum class LineType : std::uint8_t { Unchanged = 0, Modified = 1, Removed = 2, Added = 3 };

struct LineEntry {
  LineType type;
  std::int32_t lineNumber;     // 0-based, in the modified text (the original's for Removed)
  std::int32_t oldLineNumber;  // 0-based, in the original; -1 for Added
};

struct LineCounts {
  std::int32_t added = 0;
  std::int32_t removed = 0;
  std::int32_t modified = 0;
  std::int32_t unchanged = 0;
};

struct LineComparison {
  std::vector<diff::EditOp> ops;
  std::vector<LineEntry> entries;
  std::vector<std::int32_t> changeStarts;  // indices into entries
  LineCounts counts;
  int similarity = 0;  // percent, rounded as Math.round does
  bool identical = false;
};

// An empty text is one empty line, so emptiness is passed on its own: it decides the similarity.
struct Sides {
  std::span<const std::int32_t> original;
  std::span<const std::int32_t> modified;
  bool originalEmpty = false;
  bool modifiedEmpty = false;
};

LineComparison compareLines(const Sides& sides);

// Indices of entries that are changed and are first or follow an unchanged entry.
std::vector<std::int32_t> changeStarts(std::span<const LineEntry> entries);

}  // namespace brambix::text_compare
