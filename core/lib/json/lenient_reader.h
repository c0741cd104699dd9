// The lenient reader: JSON and its relatives (JSON5, JSONC, NDJSON, Python,
// Ruby and JavaScript data literals), repaired where no guess is needed and
// refused with a located message where a guess would be.
#pragma once

#include <string_view>

#include "core/lib/json/reader.h"
#include "core/lib/json/repairs.h"
#include "core/lib/result.h"

namespace brambix::json {

// Reads `document.input()`, which is in the reader's UTF-8 form, into `document`
// (empty of values); strings without escapes become slices of the input.
// `earlier` are repairs already made to the bytes, for the notice.
Result<ReadSuccess> readLenientText(Document document, const RepairCounts& earlier = {});

}  // namespace brambix::json
