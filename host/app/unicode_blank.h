// Whether a text is blank: empty, or only characters with the Unicode
// White_Space property. Counts what the tools list and file names may hold.
#pragma once

#include <string_view>

namespace brambix::host {

// `utf8` must be valid UTF-8 (callers have checked it).
bool isBlank(std::string_view utf8);

// Whether `bytes` is well-formed UTF-8 (no overlongs, surrogates or values past U+10FFFF).
bool isValidUtf8(std::string_view bytes);

}  // namespace brambix::host
