// The shortest edit script between two sequences of integer ids (Myers' O(ND)
// forward search), with the common prefix and suffix taken off first and a bound
// on the edit distance so that unrelated inputs stay fast. Callers intern their
// items (lines, words, code points) to ids, so equality is id equality.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace brambix::diff {

enum class EditOp : std::uint8_t { Equal = 0, Delete = 1, Insert = 2 };

// Past this many edits in the middle, the middle is reported as a block replacement.
inline constexpr int kMaxEditDistance = 2000;

// a's items in order and b's items in order: every Equal and Delete takes the next
// item of a, every Equal and Insert the next item of b.
std::vector<EditOp> diffSequences(std::span<const std::int32_t> a, std::span<const std::int32_t> b,
                                  int maxEditDistance = kMaxEditDistance);

}  // namespace brambix::diff
