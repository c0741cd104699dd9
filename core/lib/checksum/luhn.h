// Luhn check digits, as card and account numbers carry them.
#pragma once

#include <string>
#include <string_view>

#include "core/lib/result.h"

namespace brambix::checksum {

inline constexpr char kLuhnDigitsOnly[] = "Enter digits only, without spaces or punctuation.";
inline constexpr char kLuhnTwoDigits[] = "Enter at least two digits, including the check digit.";

// The digit that completes `digits` (ASCII digits only; an empty text gives "0").
Result<char> luhnCheckDigit(std::string_view digits);
// Whether the last digit is the check digit of the rest (at least two ASCII digits).
Result<bool> luhnValid(std::string_view digits);

}  // namespace brambix::checksum
