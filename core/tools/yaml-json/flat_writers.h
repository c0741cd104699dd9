// .env and .properties output: the data (JSON text, one document) flattened
// into (path, text) leaves and written one line each.
#pragma once

#include <string>
#include <string_view>

#include "core/lib/result.h"

namespace brambix::yaml_json {

// "Nested keys": the text that joins the parts of a .env key.
Result<std::string> writeEnv(std::string_view json, std::string_view separator);
Result<std::string> writeProperties(std::string_view json);

}  // namespace brambix::yaml_json
