// PHP array literals: short [...] and long array(...) syntax, config files with
// <?php and return, assignments and var_export() output, read without evaluating
// anything; and PHP values written back as such a literal.
#pragma once

#include <string>
#include <string_view>

#include "core/lib/json/text_sink.h"
#include "core/lib/result.h"
#include "core/tools/php-tools/php_value.h"

namespace brambix::php_tools {

// Errors read "{message} at position {n}" (a 0-based UTF-16 index) or
// "{message} but the input ended". Arrays nest at most kMaxArrayDepth deep.
Result<PhpDocument> readPhpArray(std::string_view utf8);

inline constexpr int kMaxArrayDepth = 1000;

// 4-space indentation and trailing commas; `longSyntax` writes array(...) for [...].
// Into the sink as it is written; false when the sink stopped taking it.
bool writePhpArray(const PhpDocument& document, bool longSyntax, json::TextSink& sink);
std::string writePhpArray(const PhpDocument& document, bool longSyntax);

}  // namespace brambix::php_tools
