#include "core/lib/js/number_to_text.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <fmt/format.h>

namespace brambix::js {

namespace {

// The shortest digits that read back as the same double, the closest of them to
// the exact value (ties to even): the same choice the engine's Number-to-text
// makes. fmt's implementation of the algorithm works alike natively and in
// WebAssembly, where the standard library has no floating-point to_chars.
struct Digits {
  char text[20];
  int count = 0;
  int exponent = 0;  // value = 0.text × 10^exponent
};

Digits shortestDigits(double positiveFinite) {
  const auto decimal = fmt::detail::dragonbox::to_decimal(positiveFinite);
  Digits out;
  char reversed[20];
  std::uint64_t significand = decimal.significand;
  int count = 0;
  do {
    reversed[count++] = static_cast<char>('0' + significand % 10);
    significand /= 10;
  } while (significand != 0);
  int trailingZeros = 0;
  while (trailingZeros < count - 1 && reversed[trailingZeros] == '0') ++trailingZeros;
  for (int i = count - 1; i >= trailingZeros; --i) out.text[out.count++] = reversed[i];
  out.exponent = decimal.exponent + count;
  return out;
}

void appendExponent(std::string& out, int e) {
  out += e < 0 ? "e-" : "e+";
  char buffer[8];
  char* end = buffer + sizeof buffer;
  char* p = end;
  unsigned magnitude = static_cast<unsigned>(e < 0 ? -e : e);
  do {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  out.append(p, static_cast<std::size_t>(end - p));
}

// String(x)'s layout of 0.d1..dk × 10^n: plain for n from -5 to 21, else exponent form.
void appendLayout(std::string& out, bool negative, const char* s, int k, int n) {
  if (negative) out += '-';
  if (k <= n && n <= 21) {
    out.append(s, static_cast<std::size_t>(k));
    out.append(static_cast<std::size_t>(n - k), '0');
  } else if (0 < n && n <= 21) {
    out.append(s, static_cast<std::size_t>(n));
    out += '.';
    out.append(s + n, static_cast<std::size_t>(k - n));
  } else if (-6 < n && n <= 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-n), '0');
    out.append(s, static_cast<std::size_t>(k));
  } else {
    out += s[0];
    if (k > 1) {
      out += '.';
      out.append(s + 1, static_cast<std::size_t>(k - 1));
    }
    appendExponent(out, n - 1);
  }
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

ShortestDecimal shortestDecimal(double x) {
  const Digits digits = shortestDigits(x);
  return ShortestDecimal{std::string(digits.text, static_cast<std::size_t>(digits.count)), digits.exponent};
}

std::string layOutJsNumber(bool negative, const ShortestDecimal& decimal) {
  std::string out;
  appendLayout(out, negative, decimal.digits.data(), static_cast<int>(decimal.digits.size()), decimal.exponent);
  return out;
}

void appendJsNumber(std::string& out, double value) {
  if (std::isnan(value)) {
    out += "NaN";
  } else if (value == 0) {
    out += '0';  // also -0
  } else if (std::isinf(value)) {
    out += value < 0 ? "-Infinity" : "Infinity";
  } else {
    const bool negative = value < 0;
    const Digits digits = shortestDigits(negative ? -value : value);
    appendLayout(out, negative, digits.text, digits.count, digits.exponent);
  }
}

std::string numberToJsString(double value) {
  std::string out;
  appendJsNumber(out, value);
  return out;
}

}  // namespace brambix::js
