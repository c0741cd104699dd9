/*
 * Holds the fixed conversion table and the arithmetic and text handling around it. Every
 * conversion passes through the category's first unit: toBase brings the value to that unit and
 * fromBase carries it on to the target, so each unit needs only one factor or rule. convertText
 * checks that both units share a category, reads the value with readValue, converts it and formats
 * it with resultText. findUnit and categoryOf are linear scans over the same constant table, so
 * the pointers and spans they return stay valid for the program's life.
 */
#include "core/tools/unit-converter/units.h"

#include <array>
#include <cmath>

#include <fast_float/fast_float.h>

#include "core/lib/js/number_to_text.h"
#include "core/lib/js/rounding.h"

namespace brambix::units {
namespace {

using Rule = Unit::Rule;

// Factors are metres per unit, so 1 mile is 1609.344 m. Centimetre and millimetre divide instead,
// so 1 cm is exactly 1 m / 100.
constexpr std::array<Unit, 8> kLength{{
    {"meter", "Meter", "m", Rule::Times, 1},
    {"kilometer", "Kilometer", "km", Rule::Times, 1000},
    {"centimeter", "Centimeter", "cm", Rule::DividedBy, 100},
    {"millimeter", "Millimeter", "mm", Rule::DividedBy, 1000},
    {"mile", "Mile", "mi", Rule::Times, 1609.344},
    {"yard", "Yard", "yd", Rule::Times, 0.9144},
    {"foot", "Foot", "ft", Rule::Times, 0.3048},
    {"inch", "Inch", "in", Rule::Times, 0.0254},
}};

// The pound and ounce are the exact international values: rounded factors
// show at six decimals (1 lb would come out as 453.592 g).
constexpr std::array<Unit, 5> kWeight{{
    {"kilogram", "Kilogram", "kg", Rule::Times, 1},
    {"gram", "Gram", "g", Rule::DividedBy, 1000},
    {"milligram", "Milligram", "mg", Rule::DividedBy, 1000000},
    {"pound", "Pound", "lb", Rule::Times, 0.45359237},
    {"ounce", "Ounce", "oz", Rule::Times, 0.028349523125},
}};

// Temperature units ignore amount; their rules carry the formulas, with Celsius as the base.
constexpr std::array<Unit, 3> kTemperature{{
    {"celsius", "Celsius", "\u00B0C", Rule::Celsius, 0},
    {"fahrenheit", "Fahrenheit", "\u00B0F", Rule::Fahrenheit, 0},
    {"kelvin", "Kelvin", "K", Rule::Kelvin, 0},
}};

// Each step is 1024 times the one before, so 1 GB is 1073741824 B.
constexpr std::array<Unit, 4> kData{{
    {"byte", "Byte", "B", Rule::Times, 1},
    {"kilobyte", "Kilobyte", "KB", Rule::Times, 1024},
    {"megabyte", "Megabyte", "MB", Rule::Times, 1024.0 * 1024},
    {"gigabyte", "Gigabyte", "GB", Rule::Times, 1024.0 * 1024 * 1024},
}};

// This order is the order categories() returns and the list command prints.
constexpr std::array<Category, 4> kCategories{{
    {"length", "Length", kLength},
    {"weight", "Weight", kWeight},
    {"temperature", "Temperature", kTemperature},
    {"data", "Data", kData},
}};

// Brings a value to the category's base; fromBase is its inverse, so a same-unit conversion
// returns the value up to floating-point rounding.
double toBase(double value, const Unit& unit) {
  switch (unit.rule) {
    case Rule::Times: return value * unit.amount;
    case Rule::DividedBy: return value / unit.amount;
    case Rule::Celsius: return value;
    // 212 °F gives (212 - 32) * 5 / 9 = 100 °C.
    case Rule::Fahrenheit: return (value - 32) * 5 / 9;
    case Rule::Kelvin: return value - 273.15;
  }
  return value;
}

// 100 °C to Fahrenheit is 100 * 9 / 5 + 32 = 212.
double fromBase(double value, const Unit& unit) {
  switch (unit.rule) {
    case Rule::Times: return value / unit.amount;
    case Rule::DividedBy: return value * unit.amount;
    case Rule::Celsius: return value;
    case Rule::Fahrenheit: return value * 9 / 5 + 32;
    case Rule::Kelvin: return value + 273.15;
  }
  return value;
}

// Only ASCII letters fold, so any other byte must match exactly.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

std::span<const Category> categories() { return kCategories; }

const Category* categoryOf(std::string_view unitKey) {
  for (const Category& category : kCategories)
    for (const Unit& unit : category.units)
      if (unit.key == unitKey) return &category;
  return nullptr;
}

// The first match in table order wins. "KILOMETER" finds kilometer by key, but "kb" finds nothing,
// since the key differs and the symbol "KB" matches only exactly.
const Unit* findUnit(std::string_view keyOrSymbol) {
  for (const Category& category : kCategories)
    for (const Unit& unit : category.units)
      if (sameIgnoringCase(unit.key, keyOrSymbol) || unit.symbol == keyOrSymbol) return &unit;
  return nullptr;
}

// Strips ASCII whitespace from both ends and then requires the parser to consume every remaining
// byte. " 12 " reads as 12, while "12abc" and "" give nothing, and anything that reads as infinite
// or NaN is refused.
std::optional<double> readValue(std::string_view text) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  // One leading plus is dropped before parsing, so "+5" reads as 5.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  double value = 0;
  const auto [end, error] = fast_float::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

double convert(double value, const Unit& from, const Unit& to) { return fromBase(toBase(value, from), to); }

std::string resultText(double value) {
  // Whole numbers and infinities print as JavaScript's String does, so 1073741824 stays whole and
  // 1.073741824e+29 keeps its exponent.
  if (!std::isfinite(value) || value == std::trunc(value)) return js::numberToJsString(value);
  // Other values go to six fixed decimals and are then trimmed, so 0.0000254 becomes "0.000025".
  std::string text = js::toFixed(value, 6);
  while (text.back() == '0') text.pop_back();
  // A value that rounds to a whole number leaves a bare point: 99.9999999 gives "100.000000", then
  // "100.", then "100".
  if (text.back() == '.') text.pop_back();
  // A tiny negative value rounds to "-0", which says nothing a plain 0 does not.
  if (text == "-0") text = "0";
  return text;
}

// The value text is echoed exactly as given, so " 12 " keeps its spaces.
std::string summaryLine(std::string_view valueText, const Unit& from, std::string_view result, const Unit& to) {
  std::string line(valueText);
  line += ' ';
  line += from.name;
  line += " = ";
  line += result;
  line += ' ';
  line += to.name;
  return line;
}

Result<std::string> convertText(std::string_view valueText, const Unit& from, const Unit& to) {
  // This check comes first, so a pair from different categories fails even with an empty value.
  if (categoryOf(from.key) != categoryOf(to.key))
    return makeError(std::string(from.name) + " and " + std::string(to.name) + " are not in the same category.");
  const auto value = readValue(valueText);
  // An empty or unreadable value is not an error here, so the command line calls readValue itself
  // first to tell the two cases apart.
  if (!value) return std::string();
  const double result = convert(*value, from, to);
  // readValue has already refused non-finite input, so only arithmetic overflow reaches this
  // error, as with 1e308 GB in bytes.
  if (!std::isfinite(result)) return makeError("The result is too large to show.");
  return resultText(result);
}

}  // namespace brambix::units
