// Strict JSON (exactly what JSON.parse accepts) read into a Document while
// recording where each value and each member name stands in the text, so that
// a tool can point at the value a JSON Pointer names. Failures carry messages
// of our own with a position, the same in every engine (the engines' own
// JSON.parse messages differ, and some give no position at all).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/lib/json/value.h"
#include "core/lib/result.h"

namespace brambix::json {

// A range of the text in UTF-16 code units, end exclusive.
struct TextSpan {
  std::uint32_t start = 0;
  std::uint32_t end = 0;
};

// Indexed by ValueId: where each value stands and, for an object member's
// value, where its member name stands (an empty span otherwise).
struct Locations {
  std::vector<TextSpan> value;
  std::vector<TextSpan> key;
  std::vector<bool> hasKey;
};

// Reads `text` (UTF-8, a lone surrogate as its own three-byte sequence) into
// `document`; with `locations`, fills them too. The error's message is the bare
// reason ("Trailing comma before }"), its position the failing character.
// Any depth up to kMaxDepth, without recursion.
Result<ValueId> readLocatedJson(std::string_view text, Document& document, Locations* locations);

// What a JSON Pointer names, or its nearest ancestor that exists.
struct PointerTarget {
  ValueId value = 0;
  bool exact = false;  // the whole pointer resolved
};
std::optional<PointerTarget> resolvePointer(const Document& document, std::string_view pointer);

}  // namespace brambix::json
