// The Checksum tool's Luhn results as it shows them.
#pragma once

#include <string>
#include <string_view>

#include "core/lib/result.h"

namespace brambix::checksum {

// "Valid Luhn checksum" or "Invalid Luhn checksum"; empty for an empty text.
Result<std::string> luhnValidationText(std::string_view digits);
// The digits followed by their check digit; empty for an empty text.
Result<std::string> luhnAppendedText(std::string_view digits);

}  // namespace brambix::checksum
