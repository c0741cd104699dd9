// The tool's own strict JSON reader into PHP values: keys keep their source order
// (integer keys included), integers stay exact 64-bit ints, other numbers become
// floats, and the special objects of the JSON writer read back as objects,
// custom-serialised objects, enums, references and non-finite floats.
#pragma once

#include <string_view>

#include "core/lib/result.h"
#include "core/tools/php-tools/php_value.h"

namespace brambix::php_tools {

// Errors read "{message} at position {n}" (a 0-based UTF-16 index), or
// "Unexpected end of JSON" when the text ends early. Objects and arrays nest at
// most kMaxArrayDepth deep, as in a PHP array literal.
Result<PhpDocument> readPhpJson(std::string_view utf8);

}  // namespace brambix::php_tools
