// JSON to Code in one call: a sample's text read strictly, its types inferred
// and written in one target.
#pragma once

#include <string>
#include <string_view>

#include "core/lib/result.h"
#include "core/lib/typegen/emit.h"

namespace brambix::typegen {

struct Generated {
  std::string output;
  int typeCount = 0;
};

struct GenerateOptions {
  std::string rootName;
  EmitOptions emit;
};

// `text` is UTF-8 (a lone surrogate as its own three-byte sequence). Blank text
// gives no output and 0 types; a reading failure "Invalid JSON. <reason>" at
// its position.
Result<Generated> generateCode(std::string_view text, Target target, const GenerateOptions& options);

}  // namespace brambix::typegen
