// The path query language of the query field: "$.tools[0]", "users[*].name",
// "$['my key']".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/lib/json/value.h"
#include "core/lib/result.h"

namespace brambix::json {

inline constexpr std::string_view kInvalidQuery = "Invalid query syntax.";

struct QuerySegment {
  enum class Type : std::uint8_t { Key, Index, Wildcard } type;
  std::string key;          // Key
  std::uint64_t index = 0;  // Index (saturates: no array is that long)
};

// The segments of a query (trimmed; a leading "$" is skipped), or kInvalidQuery.
Result<std::vector<QuerySegment>> parseQuery(std::string_view query);

struct QueryMatch {
  bool found = false;
  bool list = false;            // a wildcard was used: `values` is the whole result, written as an array
  std::vector<ValueId> values;  // the match (first of them when not a list)
};

// Evaluates on a list of nodes that starts as the root: a wildcard takes every
// item or member value, an index the item of each array that has it, a key the
// member of each object that has it.
Result<QueryMatch> runQuery(const Document& document, ValueId root, std::string_view query);

// The query without JavaScript whitespace at either end.
std::string_view trimQuery(std::string_view query);

}  // namespace brambix::json
