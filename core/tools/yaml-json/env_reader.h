// The .env reader: KEY=value lines (optionally after "export"), comments and
// blank lines skipped, quoted values that may span lines. Every value is text;
// ${VAR} references are left as they are.
#pragma once

#include <string>
#include <string_view>

#include "core/lib/result.h"

namespace brambix::yaml_json {

// The variables as a JSON object of strings (UTF-8); errors carry the 1-based
// line and column in UTF-16 code units.
Result<std::string> readEnv(std::u16string_view text);

}  // namespace brambix::yaml_json
