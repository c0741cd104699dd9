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

std::string toFixed(double value, int fractionDigits) {
  const int f = std::clamp(fractionDigits, 0, 100);
  if (std::isnan(value)) return "NaN";
  if (std::fabs(value) >= 1e21) return numberToJsString(value);
  const std::string sign = value < 0 ? "-" : "";  // -0 prints without a sign
  value = std::fabs(value);
  // The exact decimal expansion needs as many fraction digits as the double has
  // fraction bits; printing that many makes the digit after the cut exact.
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
  std::string out = sign + kept.substr(0, integerDigits);
  if (f > 0) out += "." + kept.substr(integerDigits);
  return out;
}

}  // namespace brambix::js
