// JSON Diff: a structural comparison of two read documents. Key order and layout
// do not matter; arrays compare by index, by a key field, or as multisets of
// scalars. Every change has a JSONPath-style path, and the whole difference is an
// RFC 6902 patch. The walk keeps its own stack, so nesting depth costs memory only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/lib/json/value.h"

namespace brambix::json_diff {

using json::Document;
using json::ValueId;

struct DiffOptions {
  bool byKey = false;
  std::string matchKey = "id";  // blank: arrays compare by index, with no notice
  bool ignoreOrder = false;
  bool ignoreWhitespace = false;
};

enum class ChangeKind : std::uint8_t { Added = 0, Removed = 1, Changed = 2, Type = 3 };
enum class PatchOp : std::uint8_t { Add, Remove, Replace };

inline constexpr ValueId kNoValue = 0xFFFFFFFF;

struct Change {
  ChangeKind kind;
  std::string path;
  ValueId oldValue = kNoValue;  // in the original document
  ValueId newValue = kNoValue;  // in the modified document
};

struct PatchOperation {
  PatchOp op;
  std::string pointer;
  ValueId value = kNoValue;  // in the modified document (add and replace)
};

struct DiffResult {
  std::vector<Change> changes;
  std::vector<PatchOperation> patch;
  std::uint64_t counts[4] = {0, 0, 0, 0};  // by ChangeKind
  std::uint32_t keyFallbacks = 0;          // arrays that could not be matched by key
};

struct Sides {
  const Document& original;
  const Document& modified;
};

DiffResult diffValues(const Sides& sides, const DiffOptions& options);

// "null", "number", "array", "boolean", "string" or "object".
std::string_view typeName(const Document& document, ValueId value);

// One line per change: "+ $.a: 1", "~ $.a: 1 → 2", "! $: number 1 → string \"1\"".
std::string changeLine(const Sides& sides, const Change& change);
// Every change of the kinds in `kindMask` (bit per ChangeKind), a line feed after each.
std::string changesText(const Sides& sides, const DiffResult& result, unsigned kindMask = 0xF);
// The patch as JSON with two-space indentation ("[]" when empty).
std::string patchText(const Document& modified, const DiffResult& result);

}  // namespace brambix::json_diff
