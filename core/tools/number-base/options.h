// The input base as the command line and the interface name it ("auto", "hex",
// "roman", "36"...), shared so both read it the same way.
#pragma once

#include <optional>
#include <string_view>

#include "core/tools/number-base/reading.h"

namespace brambix::number_base {

// auto, bin, oct, dec, hex, roman or a base 2-36; nothing for anything else.
std::optional<InputBase> parseInputBase(std::string_view word);

// A custom base 2-36 written as digits; nothing otherwise.
std::optional<int> parseBase(std::string_view word);

}  // namespace brambix::number_base
