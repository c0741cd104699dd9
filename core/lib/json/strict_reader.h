// The fast path: strict JSON, exactly what JSON.parse accepts, read straight
// into a Document. Strings without escapes become slices of the document's
// adopted input.
#pragma once

#include <cstdint>

#include "core/lib/json/stats.h"
#include "core/lib/json/value.h"

namespace brambix::json {

// Reads `document.input()`; false for anything that is not strict JSON, and the
// document then holds partial values (clearValues() them). Numbers are converted
// as the lenient reader converts them (an integer beyond 2^53 - 1 or a number
// beyond a double's range is kept as an ExactNumber, counted in `exactNumbers`),
// so both readers give the same document for strict JSON. Any depth. With
// `stats`, a successful read also answers what valueStats would, counted on the
// way instead of in a second walk of a large document.
bool readStrictJson(Document& document, std::uint32_t& exactNumbers, ValueStats* stats = nullptr);

}  // namespace brambix::json
