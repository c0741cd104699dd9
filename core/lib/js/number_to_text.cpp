#include "core/lib/js/number_to_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>

// In WebAssembly the engine that prints numbers for JavaScript is at hand, and
// its standard library has no floating-point to_chars: ask it (ASCII only).
EM_JS(int, brambix_engine_number_text, (double value, char* out), {
  const text = String(value);
  for (let i = 0; i < text.length; i++) HEAPU8[out + i] = text.charCodeAt(i);
  return text.length;
});
#endif

namespace brambix::js {

namespace {

// Long enough for any double: "-2.2250738585072014e-308" has 24 characters.
constexpr int kNumberTextCapacity = 32;

std::string engineText(double value) {
  char buffer[kNumberTextCapacity];
#if defined(__EMSCRIPTEN__)
  const int length = brambix_engine_number_text(value, buffer);
  return std::string(buffer, static_cast<std::size_t>(length));
#else
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  return std::string(buffer, result.ptr);
#endif
}

}  // namespace

ShortestDecimal decimalFromText(std::string_view text) {
  ShortestDecimal out;
  const std::size_t e = text.find_first_of("eE");
  const std::string_view mantissa = text.substr(0, e);
  int pointAt = static_cast<int>(mantissa.size());
  for (std::size_t i = 0; i < mantissa.size(); ++i) {
    if (mantissa[i] == '.') {
      pointAt = static_cast<int>(out.digits.size());
    } else if (!out.digits.empty() || mantissa[i] != '0') {
      out.digits.push_back(mantissa[i]);
    } else if (pointAt != static_cast<int>(mantissa.size())) {
      --pointAt;  // a zero after the point and before the first digit
    }
  }
  if (pointAt == static_cast<int>(mantissa.size())) pointAt = static_cast<int>(out.digits.size());
  while (!out.digits.empty() && out.digits.back() == '0') out.digits.pop_back();
  const int exponent = e == std::string_view::npos ? 0 : std::atoi(std::string(text.substr(e + 1)).c_str());
  out.exponent = pointAt + exponent;
  return out;
}

ShortestDecimal shortestDecimal(double x) { return decimalFromText(engineText(x)); }

std::string layOutJsNumber(bool negative, const ShortestDecimal& decimal) {
  const std::string& s = decimal.digits;
  const int k = static_cast<int>(s.size());
  const int n = decimal.exponent;
  std::string out = negative ? "-" : "";
  if (k <= n && n <= 21) {
    out += s;
    out.append(static_cast<std::size_t>(n - k), '0');
  } else if (0 < n && n <= 21) {
    out.append(s, 0, static_cast<std::size_t>(n));
    out += '.';
    out.append(s, static_cast<std::size_t>(n));
  } else if (-6 < n && n <= 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-n), '0');
    out += s;
  } else {
    const int e = n - 1;
    out += s[0];
    if (k > 1) {
      out += '.';
      out.append(s, 1);
    }
    out += e < 0 ? "e-" : "e+";
    out += std::to_string(e < 0 ? -e : e);
  }
  return out;
}

std::string numberToJsString(double value) {
#if defined(__EMSCRIPTEN__)
  return engineText(value);
#else
  if (std::isnan(value)) return "NaN";
  if (value == 0) return "0";  // also -0
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  const bool negative = value < 0;
  return layOutJsNumber(negative, shortestDecimal(negative ? -value : value));
#endif
}

}  // namespace brambix::js
