/*
 * Decides what a CSV cell becomes when types are detected: a number, true, false or null as JSON
 * literal text, a parsed array or object, or plain text. A number is checked in stages.
 * isNumberForm checks the JSON number grammar, then the value is read as a double and printed as
 * JavaScript would print it. Finally sameDecimalValue compares the cell with that printout through
 * significantOf, so only cells the conversion leaves unchanged in value become numbers.
 */
#include "core/tools/csv-json/cell_types.h"

#include <cmath>
#include <cstdint>

#include "core/lib/js/number_to_text.h"
#include "core/lib/json/number_text.h"
#include "core/lib/json/strict_reader.h"

namespace brambix::csv_json {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// -?(0|[1-9]\d*)(\.\d+)?([eE][+-]?\d+)? over the whole cell; `integer` when
// neither fraction nor exponent is present.
bool isNumberForm(std::string_view cell, bool& integer) {
  std::size_t i = 0;
  if (i < cell.size() && cell[i] == '-') ++i;
  if (i >= cell.size() || !isDigit(cell[i])) return false;
  // A leading zero ends the integer part, so "012" stops after the 0 and fails the final
  // whole-cell check.
  if (cell[i] == '0') {
    ++i;
  } else {
    while (i < cell.size() && isDigit(cell[i])) ++i;
  }
  integer = true;
  if (i < cell.size() && cell[i] == '.') {
    const std::size_t start = ++i;
    while (i < cell.size() && isDigit(cell[i])) ++i;
    // A point with no digits after it, as in "1.", is not a number; the same holds for an exponent
    // marker with no digits.
    if (i == start) return false;
    integer = false;
  }
  if (i < cell.size() && (cell[i] == 'e' || cell[i] == 'E')) {
    ++i;
    if (i < cell.size() && (cell[i] == '+' || cell[i] == '-')) ++i;
    const std::size_t start = i;
    while (i < cell.size() && isDigit(cell[i])) ++i;
    if (i == start) return false;
    integer = false;
  }
  return i == cell.size();
}

// A decimal reduced to its significant digits and the power of ten of the first one.
struct Significant {
  bool negative = false;
  std::string digits;  // no leading or trailing zeros; empty for zero
  std::int64_t exponent = 0;
};

Significant significantOf(std::string_view text) {
  Significant out;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) out.negative = text[i++] == '-';
  std::int64_t pointAt = -1;  // digits before the point
  std::int64_t count = 0;
  std::int64_t leadingZeros = 0;
  // Leading zeros, before or after the point, are counted but not kept, and pointAt records how
  // many digits came before the point.
  for (; i < text.size() && (isDigit(text[i]) || text[i] == '.'); ++i) {
    if (text[i] == '.') {
      pointAt = count;
      continue;
    }
    if (out.digits.empty() && text[i] == '0') {
      ++leadingZeros;
    } else {
      out.digits.push_back(text[i]);
    }
    ++count;
  }
  if (pointAt < 0) pointAt = count;
  std::int64_t exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    // The exponent stops growing past a billion, which keeps the sum computed below in range.
    for (; i < text.size() && isDigit(text[i]); ++i)
      if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[i] - '0');
    if (negativeExponent) exponent = -exponent;
  }
  while (!out.digits.empty() && out.digits.back() == '0') out.digits.pop_back();
  // Any zero, signed or not, returns the default, so -0 and 0 compare equal.
  if (out.digits.empty()) return Significant{};
  // For example, "0.015" gives digits 15, pointAt 1 and two leading zeros, so the exponent is -1.
  // "1.5e-2" gives 1 + (-2) = -1 as well. "1000" and "1e3" both give digits 1 with exponent 4.
  out.exponent = pointAt - leadingZeros + exponent;
  return out;
}

std::optional<std::string> numberLiteral(std::string_view cell) {
  bool integer = false;
  if (!isNumberForm(cell, integer)) return std::nullopt;
  const double value = json::jsonNumberToDouble(cell);
  if (!std::isfinite(value)) return std::nullopt;
  // An integer beyond 2^53 - 1 in magnitude is refused even when its printout would match.
  if (integer && std::fabs(value) > 9007199254740991.0) return std::nullopt;
  std::string printed = js::numberToJsString(value);
  // A cell the double cannot hold as written fails here. "0.30000000000000001" reads as the double
  // printed "0.3", a different decimal value, so it stays text. "1.50" prints "1.5", the same
  // value, so it converts.
  if (!sameDecimalValue(cell, printed)) return std::nullopt;
  return printed;
}

// `lower` must already be lowercase, and only ASCII capitals in the cell are folded.
bool equalsIgnoringCase(std::string_view cell, std::string_view lower) {
  if (cell.size() != lower.size()) return false;
  for (std::size_t i = 0; i < cell.size(); ++i) {
    char c = cell[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != lower[i]) return false;
  }
  return true;
}

}  // namespace

bool sameDecimalValue(std::string_view a, std::string_view b) {
  const Significant x = significantOf(a);
  const Significant y = significantOf(b);
  if (x.digits.empty() || y.digits.empty()) return x.digits.empty() && y.digits.empty();
  return x.negative == y.negative && x.digits == y.digits && x.exponent == y.exponent;
}

TypedCell detectCellType(std::string_view cell) {
  TypedCell typed;
  if (auto number = numberLiteral(cell)) {
    typed.kind = TypedCell::Kind::Literal;
    typed.literal = std::move(*number);
    return typed;
  }
  for (std::string_view word : {"true", "false", "null"}) {
    if (equalsIgnoringCase(cell, word)) {
      typed.kind = TypedCell::Kind::Literal;
      // The literal is the lowercase word, so a cell "TRUE" becomes true.
      typed.literal = word;
      return typed;
    }
  }
  if (!cell.empty() && (cell.front() == '[' || cell.front() == '{')) {
    auto document = std::make_unique<json::Document>();
    document->adoptInput(std::string(cell));
    std::uint32_t exactNumbers = 0;
    // A cell that starts with a bracket but is not strict JSON keeps the Text kind, and the parsed
    // document is dropped.
    if (json::readStrictJson(*document, exactNumbers)) {
      typed.kind = TypedCell::Kind::Json;
      typed.document = std::move(document);
    }
  }
  return typed;
}

}  // namespace brambix::csv_json
