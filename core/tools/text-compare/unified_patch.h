// The unified patch of a line comparison as records: the caller writes each line
// from its own copy of the texts ("--- original", "@@ -a,b +c,d @@", " line", ...).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/lib/diff/diff_sequences.h"

namespace brambix::text_compare {

enum class PatchLineKind : std::uint8_t {
  OriginalHeader = 0,
  ModifiedHeader = 1,
  Hunk = 2,
  Context = 3,
  Removed = 4,
  Added = 5
};

struct PatchLine {
  PatchLineKind kind;
  // Hunk: the four header numbers. Context and Removed: a is the original's line index;
  // Added: a is the modified text's line index.
  std::int32_t a = 0, b = 0, c = 0, d = 0;
};

struct UnifiedPatch {
  std::vector<PatchLine> lines;            // empty when nothing changed
  std::vector<std::int32_t> changeStarts;  // indices of the first "-"/"+" line of each run
};

inline constexpr int kDefaultContext = 3;

UnifiedPatch unifiedPatch(std::span<const diff::EditOp> ops, int context = kDefaultContext);

// The patch as text, one line feed after each line (nothing for no patch).
std::string patchText(const UnifiedPatch& patch, std::span<const std::string_view> original,
                      std::span<const std::string_view> modified);

}  // namespace brambix::text_compare
