#include "core/lib/checksum/luhn.h"

namespace brambix::checksum {
namespace {

bool allDigits(std::string_view text) {
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// The Luhn sum of `digits` followed by a check digit still to be found: the
// rightmost given digit is doubled, then every other one leftwards.
char checkDigitOf(std::string_view digits) {
  int sum = 0;
  bool doubled = true;
  for (std::size_t i = digits.size(); i-- > 0; doubled = !doubled) {
    int value = digits[i] - '0';
    if (doubled) {
      value *= 2;
      if (value > 9) value -= 9;
    }
    sum += value;
  }
  return static_cast<char>('0' + (10 - sum % 10) % 10);
}

}  // namespace

Result<char> luhnCheckDigit(std::string_view digits) {
  if (!allDigits(digits)) return makeError(kLuhnDigitsOnly);
  return checkDigitOf(digits);
}

Result<bool> luhnValid(std::string_view digits) {
  if (digits.size() < 2 || !allDigits(digits)) return makeError(kLuhnTwoDigits);
  return checkDigitOf(digits.substr(0, digits.size() - 1)) == digits.back();
}

}  // namespace brambix::checksum
