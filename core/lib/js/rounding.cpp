#include "core/lib/js/rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/lib/js/number_to_text.h"

namespace brambix::js {

double mathRound(double value) {
  if (!std::isfinite(value) || value == 0) return value;
  if (std::fabs(value) >= 4503599627370496.0) return value;  // 2^52: already whole
  double rounded = std::floor(value);
  if (value - rounded >= 0.5) rounded += 1;  // exact below 2^52
  if (rounded == 0 && value < 0) return -0.0;
  return rounded;
}

namespace {

// Rounds non-negative `value` to `f` fraction digits exactly with 128-bit
// integers: value is M × 2^e, so value × 10^f = M × 10^f × 2^e, and the half
// test is on the bits shifted out. Fits whenever M × 10^f < 2^127 and -e < 127.
bool toFixedWithIntegers(double value, int f, std::string& out) {
  if (f > 20) return false;
  int binaryExponent = 0;
  const double fraction = std::frexp(value, &binaryExponent);
  const auto mantissa = static_cast<unsigned __int128>(std::ldexp(fraction, 53));  // exact
  const int e = binaryExponent - 53;
  const int scaledBits = 53 + (f * 3322 + 999) / 1000;  // bits of M × 10^f, rounded up
  if (e < -126 || scaledBits + (e > 0 ? e : 0) > 127) return false;
  unsigned __int128 scaled = mantissa;
  for (int i = 0; i < f; ++i) scaled *= 10;
  unsigned __int128 whole;
  if (e >= 0) {
    whole = scaled << e;
  } else {
    const int shift = -e;
    whole = scaled >> shift;
    const unsigned __int128 rest = scaled & ((static_cast<unsigned __int128>(1) << shift) - 1);
    if (rest >= (static_cast<unsigned __int128>(1) << (shift - 1))) ++whole;  // halves go up
  }
  std::string digits;
  do {
    digits.push_back(static_cast<char>('0' + static_cast<int>(whole % 10)));
    whole /= 10;
  } while (whole != 0);
  if (digits.size() < static_cast<std::size_t>(f) + 1) digits.resize(static_cast<std::size_t>(f) + 1, '0');
  out.assign(digits.rbegin(), digits.rend());
  if (f > 0) out.insert(out.size() - static_cast<std::size_t>(f), 1, '.');
  return true;
}

// The general case: print the exact decimal expansion (as many fraction digits as
// the double has fraction bits) and round half up at the cut.
std::string toFixedByPrinting(double value, int f) {
  int binaryExponent = 0;
  std::frexp(value, &binaryExponent);
  const int exactDigits = std::max(f + 1, std::min(1100, 53 - binaryExponent));
  std::vector<char> buffer(static_cast<std::size_t>(exactDigits) + 32);
  const int length = std::snprintf(buffer.data(), buffer.size(), "%.*f", exactDigits, value);
  std::string digits(buffer.data(), static_cast<std::size_t>(length));
  const std::size_t point = digits.find('.');
  std::string kept = digits.substr(0, point) + digits.substr(point + 1, static_cast<std::size_t>(f));
  if (digits[point + 1 + static_cast<std::size_t>(f)] >= '5') {
    int i = static_cast<int>(kept.size()) - 1;
    for (; i >= 0; --i) {
      if (kept[static_cast<std::size_t>(i)] == '9') {
        kept[static_cast<std::size_t>(i)] = '0';
      } else {
        ++kept[static_cast<std::size_t>(i)];
        break;
      }
    }
    if (i < 0) kept.insert(kept.begin(), '1');
  }
  const std::size_t integerDigits = kept.size() - static_cast<std::size_t>(f);
  std::string out = kept.substr(0, integerDigits);
  if (f > 0) {
    out += '.';
    out.append(kept, integerDigits);
  }
  return out;
}

}  // namespace

std::string toFixed(double value, int fractionDigits) {
  const int f = std::clamp(fractionDigits, 0, 100);
  if (std::isnan(value)) return "NaN";
  if (std::fabs(value) >= 1e21) return numberToJsString(value);
  const bool negative = value < 0;  // -0 prints without a sign
  value = std::fabs(value);
  std::string out;
  if (!toFixedWithIntegers(value, f, out)) out = toFixedByPrinting(value, f);
  if (negative) out.insert(out.begin(), '-');
  return out;
}

}  // namespace brambix::js
