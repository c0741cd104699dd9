// Error positions as the interface counts them: a byte offset into the reader's
// UTF-8 text becomes a 1-based line, a 1-based column and a 0-based offset in
// UTF-16 code units (a four-byte sequence is two units, any other one unit).
#pragma once

#include <cstddef>
#include <string_view>

#include "core/lib/result.h"

namespace brambix::json {

Position positionAt(std::string_view text, std::size_t byteOffset);

}  // namespace brambix::json
