// Roman numerals from I to MMMCMXCIX, in the standard form only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/lib/result.h"

namespace brambix::number_base {

// Upper or lower case, trimmed; anything but the standard form is refused.
Result<int> readRoman(std::u16string_view text);

// The numeral for 1-3999, else nothing.
std::optional<std::string> writeRoman(long long value);

}  // namespace brambix::number_base
