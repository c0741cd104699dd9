// The Java .properties reader: key=value, key:value or key value lines with
// continuations and escapes, nested at "." and [n] into objects and lists.
#pragma once

#include <string>
#include <string_view>

#include "core/lib/result.h"

namespace brambix::yaml_json {

// The properties as JSON text (UTF-8): objects in order of first appearance,
// lists closed up over gaps, every value text.
Result<std::string> readProperties(std::u16string_view text);

}  // namespace brambix::yaml_json
