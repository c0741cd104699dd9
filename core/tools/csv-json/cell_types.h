// "Detect types": what a CSV cell becomes in JSON.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/lib/json/value.h"

namespace brambix::csv_json {

struct TypedCell {
  enum class Kind { Text, Literal, Json };
  Kind kind = Kind::Text;
  // Literal: the JSON text itself (a number as JavaScript prints it, true, false, null).
  std::string literal;
  // Json: the parsed array or object.
  std::unique_ptr<json::Document> document;
};

// A number when the cell is an optional "-", an integer without leading zeros,
// an optional fraction and exponent, and its value is finite, within ±(2^53 - 1)
// for an integer, and printed by JavaScript as the same decimal value (so 1.50
// and 1e3 convert, while 1e400 and digits a double cannot hold stay text);
// true, false and null in any case; an array or object when the cell starts
// with "[" or "{" and is strict JSON; text otherwise.
TypedCell detectCellType(std::string_view cell);

// Whether two decimal numbers in JSON form denote the same value.
bool sameDecimalValue(std::string_view a, std::string_view b);

}  // namespace brambix::csv_json
