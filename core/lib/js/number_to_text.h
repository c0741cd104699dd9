// Number-to-text exactly as a JavaScript engine prints a Number (String(x)):
// the shortest digits that read back as the same double, in plain notation for
// exponents from -6 to 20 and in "1.5e+21" / "1e-7" form outside that range.
#pragma once

#include <string>

namespace brambix::js {

// The shortest decimal that reads back as a finite, positive double:
// value = 0.d1d2...dk × 10^exponent, with no leading or trailing zero digit.
struct ShortestDecimal {
  std::string digits;
  int exponent = 0;
};

ShortestDecimal shortestDecimal(double positiveFinite);

// The same digits found by a correctly rounded printf/strtod search. It is the
// only way where the standard library has no floating-point to_chars
// (the WebAssembly build); it is exposed so tests can check it natively too.
ShortestDecimal shortestDecimalBySearch(double positiveFinite);

std::string numberToJsString(double value);

// Plain or exponent notation for already-chosen digits, as String(x) lays them out.
std::string layOutJsNumber(bool negative, const ShortestDecimal& decimal);

}  // namespace brambix::js
