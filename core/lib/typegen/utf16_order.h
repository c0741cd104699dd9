// Text order as JavaScript's default sort compares strings: by UTF-16 code
// units, which differs from UTF-8 byte order only for characters from U+E000 on.
#pragma once

#include <string_view>

namespace brambix::typegen {

bool utf16Less(std::string_view a, std::string_view b);

}  // namespace brambix::typegen
