// The lenient reader: JSON and the data literals close to it (JSON5, JSONC,
// NDJSON, Python, Ruby and JavaScript literals), repaired where that needs no
// guess and refused with a located error where it would.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/lib/json/stats.h"
#include "core/lib/json/value.h"
#include "core/lib/result.h"

namespace brambix::json {

struct ReadSuccess {
  Document document;
  std::string notice;              // empty when nothing was repaired
  std::uint32_t largeNumbers = 0;  // ExactNumbers made: integers beyond 2^53 - 1, numbers beyond a double
  ValueStats stats;                // of the whole document (readLenientJson fills it in)
};

// `text` is UTF-8 (a lone surrogate may appear as its own three-byte sequence).
// Error positions count UTF-16 code units of the text: 1-based line and column,
// 0-based offset. Never throws for bad input, however deep it nests.
Result<ReadSuccess> readLenientJson(std::string_view text);

// The same for a text the caller hands over, which the document then keeps
// without a copy (large files on the command line).
Result<ReadSuccess> readLenientJsonOwned(std::string text);

}  // namespace brambix::json
