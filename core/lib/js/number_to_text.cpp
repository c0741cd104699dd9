/*
 * Prints doubles as String(x) does. shortestDigits takes dragonbox's shortest round-trip
 * significand and exponent and normalizes them to 0.d1..dk × 10^n, and writeLayout picks plain or
 * exponent notation from k and n. writeJsNumber handles NaN, zeros and infinities before that path
 * and writes into a caller's buffer; appendJsNumber and numberToJsString wrap it, while
 * decimalFromText and layOutJsNumber send digits from other sources through the same layout.
 */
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
  // dragonbox answers value = significand × 10^exponent.
  const auto decimal = fmt::detail::dragonbox::to_decimal(positiveFinite);
  Digits out;
  char reversed[20];
  std::uint64_t significand = decimal.significand;
  int count = 0;
  // Digits come out least significant first.
  do {
    reversed[count++] = static_cast<char>('0' + significand % 10);
    significand /= 10;
  } while (significand != 0);
  int trailingZeros = 0;
  while (trailingZeros < count - 1 && reversed[trailingZeros] == '0') ++trailingZeros;
  for (int i = count - 1; i >= trailingZeros; --i) out.text[out.count++] = reversed[i];
  // Example: 1.5 is 15 × 10^-1, two digits, so exponent -1 + 2 = 1, that is 0.15 × 10^1; dropped
  // zeros do not change it.
  out.exponent = decimal.exponent + count;
  return out;
}

char* writeExponent(char* out, int e) {
  *out++ = 'e';
  *out++ = e < 0 ? '-' : '+';
  char buffer[8];
  char* end = buffer + sizeof buffer;
  char* p = end;
  unsigned magnitude = static_cast<unsigned>(e < 0 ? -e : e);
  do {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  std::memcpy(out, p, static_cast<std::size_t>(end - p));
  return out + (end - p);
}

// The most bytes writeLayout writes for k digits and exponent n.
std::size_t layoutRoom(int k, int n) { return static_cast<std::size_t>(k + (n < 0 ? -n : n)) + 16; }

// String(x)'s layout of 0.d1..dk × 10^n: plain for n from -5 to 21, else exponent form.
char* writeLayout(char* out, bool negative, const char* s, int k, int n) {
  if (negative) *out++ = '-';
  // Whole number: "123" with n = 5 gives 12300.
  if (k <= n && n <= 21) {
    std::memcpy(out, s, static_cast<std::size_t>(k));
    out += k;
    std::memset(out, '0', static_cast<std::size_t>(n - k));
    out += n - k;
  } else if (0 < n && n <= 21) {
    std::memcpy(out, s, static_cast<std::size_t>(n));
    out += n;
    *out++ = '.';
    std::memcpy(out, s + n, static_cast<std::size_t>(k - n));
    out += k - n;
  } else if (-6 < n && n <= 0) {
    *out++ = '0';
    *out++ = '.';
    std::memset(out, '0', static_cast<std::size_t>(-n));
    out += -n;
    std::memcpy(out, s, static_cast<std::size_t>(k));
    out += k;
  } else {
    *out++ = s[0];
    if (k > 1) {
      *out++ = '.';
      std::memcpy(out, s + 1, static_cast<std::size_t>(k - 1));
      out += k - 1;
    }
    // The exponent is n - 1 because one digit stays before the point: "15" with n = 22 gives
    // 1.5e+21.
    out = writeExponent(out, n - 1);
  }
  return out;
}

}  // namespace

// Trace of "2.50000e-07": digits 250000, point after one digit, trailing zeros dropped to 25,
// exponent 1 + -7 = -6, that is 0.25 × 10^-6.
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
      // For "0.0015", pointAt goes 0, -1, -2 over the two zeros, giving 0.15 × 10^-2.
      --pointAt;  // a zero after the point and before the first digit
    }
  }
  // With no point, every kept digit is before it.
  if (pointAt == static_cast<int>(mantissa.size())) pointAt = static_cast<int>(out.digits.size());
  while (!out.digits.empty() && out.digits.back() == '0') out.digits.pop_back();
  // atoi reads both "+21" and "-07".
  const int exponent = e == std::string_view::npos ? 0 : std::atoi(std::string(text.substr(e + 1)).c_str());
  out.exponent = pointAt + exponent;
  return out;
}

ShortestDecimal shortestDecimal(double x) {
  const Digits digits = shortestDigits(x);
  return ShortestDecimal{std::string(digits.text, static_cast<std::size_t>(digits.count)), digits.exponent};
}

std::string layOutJsNumber(bool negative, const ShortestDecimal& decimal) {
  const int k = static_cast<int>(decimal.digits.size());
  // Sized to the bound first, then cut to the end writeLayout answers.
  std::string out(layoutRoom(k, decimal.exponent), '\0');
  out.resize(static_cast<std::size_t>(writeLayout(out.data(), negative, decimal.digits.data(), k, decimal.exponent) -
                                      out.data()));
  return out;
}

char* writeJsNumber(char* out, double value) {
  if (std::isnan(value)) {
    std::memcpy(out, "NaN", 3);
    return out + 3;
  }
  // String(-0) is "0", so the sign is dropped.
  if (value == 0) {
    *out = '0';  // also -0
    return out + 1;
  }
  if (std::isinf(value)) {
    const std::size_t length = value < 0 ? 9 : 8;
    std::memcpy(out, value < 0 ? "-Infinity" : "Infinity", length);
    return out + length;
  }
  const bool negative = value < 0;
  // The digits are taken from the magnitude; writeLayout puts the sign back.
  const Digits digits = shortestDigits(negative ? -value : value);
  return writeLayout(out, negative, digits.text, digits.count, digits.exponent);
}

void appendJsNumber(std::string& out, double value) {
  // A stack buffer of kJsNumberRoom bytes, the most writeJsNumber writes.
  char text[kJsNumberRoom];
  out.append(text, static_cast<std::size_t>(writeJsNumber(text, value) - text));
}

std::string numberToJsString(double value) {
  std::string out;
  appendJsNumber(out, value);
  return out;
}

}  // namespace brambix::js
