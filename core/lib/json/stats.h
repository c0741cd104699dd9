// The figures of the status line: the value's type, how many object members the
// whole tree holds, and how deep its non-empty containers nest.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/lib/json/value.h"

namespace brambix::json {

struct ValueStats {
  std::string_view type;  // "null", "boolean", "number", "string", "array" or "object"
  std::uint64_t keys = 0;
  std::uint32_t depth = 0;  // 0 for a scalar or an empty container; {"a":1} is 1
};

ValueStats valueStats(const Document& document, ValueId value);

std::string_view typeName(Kind kind);

}  // namespace brambix::json
