#include "core/lib/js/number_to_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace brambix::js {

namespace {

// Reads "d.ddde±x" (as printed by %e or to_chars scientific) into digits and an
// ECMAScript exponent, dropping trailing zero digits.
ShortestDecimal fromScientific(std::string_view text) {
  ShortestDecimal out;
  std::size_t i = 0;
  for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
    if (text[i] >= '0' && text[i] <= '9') out.digits.push_back(text[i]);
  }
  int exponent = 0;
  if (i < text.size()) exponent = std::atoi(std::string(text.substr(i + 1)).c_str());
  while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
  out.exponent = exponent + 1;
  return out;
}

// Prints `significant` digits of x correctly rounded, as "d.ddde±x".
std::string printScientific(double x, int significant) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, x);
  return buffer;
}

bool readsBackAs(const std::string& text, double x) { return std::strtod(text.c_str(), nullptr) == x; }

// A mantissa of `significant` digits moved by one unit in its last place, as scientific text.
std::string nudgeLastDigit(const std::string& scientific, int significant, int direction) {
  const ShortestDecimal parts = fromScientific(scientific);
  const auto width = static_cast<std::size_t>(significant);
  std::string digits = parts.digits;
  digits.resize(width, '0');
  std::uint64_t mantissa = std::strtoull(digits.c_str(), nullptr, 10);
  mantissa = direction > 0 ? mantissa + 1 : mantissa - 1;
  std::string moved = std::to_string(mantissa);
  int exponent = parts.exponent - 1;
  if (moved.size() > width) ++exponent;  // 99…9 + 1 is 1.0e(x+1)
  if (moved.size() < width) {            // 10…0 - 1 is 9.9…9e(x-1)
    moved = std::string(width, '9');
    --exponent;
  }
  const std::string fraction = moved.substr(1);
  return moved.substr(0, 1) + (fraction.empty() ? "" : "." + fraction) + "e" + std::to_string(exponent);
}

}  // namespace

ShortestDecimal shortestDecimalBySearch(double x) {
  // For a normal double, any decimal of 15 or fewer digits that reads back as x
  // lies closer to x than half the spacing of 15-digit decimals, so it is x
  // rounded to 15 digits with its trailing zeros dropped. Subnormals have fewer
  // significant bits, so their search starts at one digit.
  const int first = x < std::numeric_limits<double>::min() ? 1 : 15;
  for (int significant = first; significant < 17; ++significant) {
    const std::string text = printScientific(x, significant);
    if (readsBackAs(text, x)) return fromScientific(text);
    if (significant < 16) continue;
    // Just above a power of two the gap below x is half the gap above it, so the
    // nearest 16-digit decimal can miss while its neighbour on the other side hits.
    const bool printedAbove = std::strtod(text.c_str(), nullptr) > x;
    for (int direction : {printedAbove ? -1 : 1, printedAbove ? 1 : -1}) {
      const std::string neighbour = nudgeLastDigit(text, significant, direction);
      if (readsBackAs(neighbour, x)) return fromScientific(neighbour);
    }
  }
  return fromScientific(printScientific(x, 17));
}

ShortestDecimal shortestDecimal(double x) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific);
  return fromScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
#else
  return shortestDecimalBySearch(x);
#endif
}

std::string layOutJsNumber(bool negative, const ShortestDecimal& decimal) {
  const std::string& s = decimal.digits;
  const int k = static_cast<int>(s.size());
  const int n = decimal.exponent;
  std::string out = negative ? "-" : "";
  if (k <= n && n <= 21) {
    out += s;
    out.append(static_cast<std::size_t>(n - k), '0');
  } else if (0 < n && n <= 21) {
    out += s.substr(0, static_cast<std::size_t>(n));
    out += '.';
    out += s.substr(static_cast<std::size_t>(n));
  } else if (-6 < n && n <= 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-n), '0');
    out += s;
  } else {
    const int e = n - 1;
    out += s[0];
    if (k > 1) {
      out += '.';
      out += s.substr(1);
    }
    out += e < 0 ? "e-" : "e+";
    out += std::to_string(e < 0 ? -e : e);
  }
  return out;
}

std::string numberToJsString(double value) {
  if (std::isnan(value)) return "NaN";
  if (value == 0) return "0";  // also -0
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  const bool negative = value < 0;
  return layOutJsNumber(negative, shortestDecimal(negative ? -value : value));
}

}  // namespace brambix::js
