// Number-to-text exactly as a JavaScript engine prints a Number (String(x)):
// the shortest digits that read back as the same double, in plain notation for
// exponents from -6 to 20 and in "1.5e+21" / "1e-7" form outside that range.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace brambix::js {

// A decimal as value = 0.d1d2...dk × 10^exponent, with no leading or trailing zero digit.
struct ShortestDecimal {
  std::string digits;
  int exponent = 0;
};

// The shortest digits of a finite, positive double.
ShortestDecimal shortestDecimal(double positiveFinite);

std::string numberToJsString(double value);
// The same text appended to `out`, without allocating for the digits.
void appendJsNumber(std::string& out, double value);
// The most bytes writeJsNumber writes ("-0.000001234567890123456" is 25).
inline constexpr std::size_t kJsNumberRoom = 32;
// The same text written at `out`, which has room for kJsNumberRoom bytes; answers its end.
char* writeJsNumber(char* out, double value);

// Plain or exponent notation for chosen digits, laid out as String(x) does.
std::string layOutJsNumber(bool negative, const ShortestDecimal& decimal);

// The digits and exponent of unsigned decimal text in any of the forms String(x)
// or printf's %e write ("123", "0.0015", "1.5e+21", "2.50000e-07").
ShortestDecimal decimalFromText(std::string_view text);

}  // namespace brambix::js
