// Numbers as the writers print them: the engine's text for a Number, with a fast
// path for the integers that make up most documents.
#pragma once

#include <string>

namespace brambix::json {

// String(value) for finite values (-0 gives "0"); "null" for NaN and the
// infinities, as JSON.stringify writes them.
void appendJsonNumber(std::string& out, double value);

}  // namespace brambix::json
