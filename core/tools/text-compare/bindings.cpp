// Text Compare's routines as the interface calls them (ui/tools/text-compare/textCompareCore.ts).
// Only id arrays and small records cross: the interface interns its own lines,
// words and code points, and builds every text from the records.
//
//   textCompareLines(originalIds, bytes, modifiedIds, bytes, emptyFlags) -> bytes: 32-bit words
//     similarity, identical, added, removed, modified, unchanged, then the counts of entries,
//     change starts, patch lines and patch change starts, then entries (type, lineNumber,
//     oldLineNumber), change starts, patch lines (kind, a, b, c, d) and patch change starts.
//   textCompareOps(aIds, bytes, bIds, bytes) -> bytes: one edit operation a byte (0 =, 1 -, 2 +)
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include <emscripten/bind.h>

#include "core/lib/diff/diff_sequences.h"
#include "core/tools/text-compare/line_compare.h"
#include "core/tools/text-compare/unified_patch.h"
#include "core/wasm/boundary.h"

namespace brambix::wasm {
namespace {

using namespace text_compare;

std::span<const std::int32_t> idsArgument(Pointer data, std::uint32_t bytes) {
  return {reinterpret_cast<const std::int32_t*>(data), bytes / sizeof(std::int32_t)};
}

class Words {
 public:
  void add(std::int32_t value) { words_.push_back(value); }
  std::string take() {
    std::string bytes(words_.size() * sizeof(std::int32_t), '\0');
    std::memcpy(bytes.data(), words_.data(), bytes.size());
    return bytes;
  }

 private:
  std::vector<std::int32_t> words_;
};

Pointer textCompareLines(Pointer original, std::uint32_t originalBytes, Pointer modified, std::uint32_t modifiedBytes,
                         std::uint32_t emptyFlags) {
  const LineComparison c = compareLines({idsArgument(original, originalBytes), idsArgument(modified, modifiedBytes),
                                         (emptyFlags & 1) != 0, (emptyFlags & 2) != 0});
  const UnifiedPatch patch = unifiedPatch(c.ops);
  Words out;
  for (std::int32_t value :
       {c.similarity, c.identical ? 1 : 0, c.counts.added, c.counts.removed, c.counts.modified, c.counts.unchanged})
    out.add(value);
  out.add(static_cast<std::int32_t>(c.entries.size()));
  out.add(static_cast<std::int32_t>(c.changeStarts.size()));
  out.add(static_cast<std::int32_t>(patch.lines.size()));
  out.add(static_cast<std::int32_t>(patch.changeStarts.size()));
  for (const LineEntry& e : c.entries) {
    out.add(static_cast<std::int32_t>(e.type));
    out.add(e.lineNumber);
    out.add(e.oldLineNumber);
  }
  for (std::int32_t start : c.changeStarts) out.add(start);
  for (const PatchLine& p : patch.lines) {
    for (std::int32_t value : {static_cast<std::int32_t>(p.kind), p.a, p.b, p.c, p.d}) out.add(value);
  }
  for (std::int32_t start : patch.changeStarts) out.add(start);
  return bytesResult(out.take());
}

Pointer textCompareOps(Pointer a, std::uint32_t aBytes, Pointer b, std::uint32_t bBytes) {
  const auto ops = diff::diffSequences(idsArgument(a, aBytes), idsArgument(b, bBytes));
  std::string bytes(ops.size(), '\0');
  std::memcpy(bytes.data(), ops.data(), ops.size());
  return bytesResult(std::move(bytes));
}

EMSCRIPTEN_BINDINGS(brambix_text_compare) {
  emscripten::function("textCompareLines", &textCompareLines);
  emscripten::function("textCompareOps", &textCompareOps);
}

}  // namespace
}  // namespace brambix::wasm
