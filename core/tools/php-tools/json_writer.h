// PHP values as JSON with 2-space indentation, keys in PHP's order. Objects
// carry "__class", enums {"__enum": …}, references {"__ref": n}; a float keeps
// ".0" when it has no fraction or exponent, and INF, -INF and NAN become
// {"__float": "INF"}, so the JSON reads back as the same PHP values.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/lib/json/text_sink.h"
#include "core/tools/php-tools/php_value.h"

namespace brambix::php_tools {

// Into the sink as it is written (deep nesting makes the indentation alone
// quadratic); false when the sink stopped taking it.
bool writePhpJson(const PhpDocument& document, json::TextSink& sink);
std::string writePhpJson(const PhpDocument& document);

// The JSON text of a float's PHP text; nothing for INF, -INF and NAN.
std::optional<std::string> floatJsonText(std::string_view text);

}  // namespace brambix::php_tools
