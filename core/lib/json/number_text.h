// Number texts: the value a number in JSON form stands for, and the exact
// decimal integer of a hexadecimal, octal or binary literal of any length.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/lib/json/value.h"

namespace brambix::json {

// The double nearest to a number in JSON form (correctly rounded; infinite when out of range).
double jsonNumberToDouble(std::string_view jsonText);

// What a number in JSON form keeps as a node: its double, or nothing for an integer
// beyond 2^53 - 1 or a number too large for a double, which stay exact as their text.
std::optional<double> jsonNumberValue(std::string_view jsonText);

// A number in JSON form as a node: an integer beyond 2^53 - 1, or a number too large for a
// double, becomes an ExactNumber of the text (counted in `exactNumbers`), anything else a double.
ValueId addJsonNumber(Document& document, std::string_view jsonText, std::uint32_t& exactNumbers);

// The canonical decimal text (no leading zeros) of digits in radix 2, 8 or 16.
std::string radixToDecimal(std::string_view digits, unsigned radix);

}  // namespace brambix::json
