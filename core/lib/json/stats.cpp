/*
 * Computes the status-line figures with an explicit stack of pending containers instead of
 * recursion. Each container's depth is known when it is pushed.
 */
#include "core/lib/json/stats.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace brambix::json {

std::string_view typeName(Kind kind) {
  switch (kind) {
    case Kind::Null: return "null";
    case Kind::Boolean: return "boolean";
    case Kind::Number:
    // Both number kinds report "number".
    case Kind::ExactNumber: return "number";
    case Kind::String: return "string";
    case Kind::Array: return "array";
    case Kind::Object: return "object";
  }
  return "null";
}

ValueStats valueStats(const Document& document, ValueId value) {
  ValueStats stats;
  stats.type = typeName(document.kind(value));
  // Each pending container with the depth it reaches when it is not empty.
  std::vector<std::pair<ValueId, std::uint32_t>> pending{{value, 1}};
  while (!pending.empty()) {
    const auto [id, depth] = pending.back();
    pending.pop_back();
    if (document.kind(id) == Kind::Array) {
      const auto items = document.items(id);
      // An empty container does not raise the depth: {"a":[]} is 1, {"a":[1]} is 2.
      if (items.empty()) continue;
      stats.depth = std::max(stats.depth, depth);
      for (ValueId item : items) {
        const Kind kind = document.kind(item);
        if (kind == Kind::Array || kind == Kind::Object) pending.emplace_back(item, depth + 1);
      }
    } else if (document.kind(id) == Kind::Object) {
      const auto members = document.members(id);
      if (members.empty()) continue;
      // Members are counted at every level, not only the top.
      stats.keys += members.size();
      stats.depth = std::max(stats.depth, depth);
      for (const Member& member : members) {
        const Kind kind = document.kind(member.value);
        if (kind == Kind::Array || kind == Kind::Object) pending.emplace_back(member.value, depth + 1);
      }
    }
  }
  return stats;
}

}  // namespace brambix::json
