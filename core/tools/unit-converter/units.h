// The Unit Converter's table and arithmetic: length, weight, temperature and
// data sizes, each category converting through its first unit.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/lib/result.h"

namespace brambix::units {

struct Unit {
  // How a unit reaches its category's base: times `amount`, divided by
  // `amount` (where the table writes a fraction, so 1 cm is exactly 1 m / 100),
  // or by a temperature formula.
  enum class Rule { Times, DividedBy, Celsius, Fahrenheit, Kelvin };
  std::string_view key;
  std::string_view name;
  std::string_view symbol;
  Rule rule;
  double amount;
};

struct Category {
  std::string_view key;
  std::string_view name;
  std::span<const Unit> units;  // the first is the base
};

std::span<const Category> categories();
// The category that holds the unit with this key; null when there is none.
const Category* categoryOf(std::string_view unitKey);
// A unit by key (any case) or by symbol (exactly as shown, "°C", "KB").
const Unit* findUnit(std::string_view keyOrSymbol);

// The number a value text holds, as JavaScript's Number() reads a decimal text;
// nothing for an empty text or one that is not a finite number.
std::optional<double> readValue(std::string_view text);

double convert(double value, const Unit& from, const Unit& to);

// An integer as String(n) writes it; any other number to six decimals with the
// trailing zeros and a bare point removed ("0.000025", "2.5", "0").
std::string resultText(double value);

// value + " " + from name + " = " + result + " " + to name.
std::string summaryLine(std::string_view valueText, const Unit& from, std::string_view result, const Unit& to);

// The result text for a value text between two units of one category: empty
// when the value is empty or not a number; an error when the result is beyond
// the largest number.
Result<std::string> convertText(std::string_view valueText, const Unit& from, const Unit& to);

}  // namespace brambix::units
