// PHP values as serialize() writes them: string lengths in UTF-8 bytes, all
// object keys as strings.
#pragma once

#include <string>

#include "core/tools/php-tools/php_value.h"

namespace brambix::php_tools {

std::string writeSerialized(const PhpDocument& document);

}  // namespace brambix::php_tools
