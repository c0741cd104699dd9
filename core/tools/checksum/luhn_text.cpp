/*
 * Turns the Luhn library's answers into the text the tool shows. Empty input gives an empty string
 * rather than an error, and library errors pass through unchanged. Otherwise the result is a
 * verdict sentence, or the digits followed by their check digit.
 */
#include "core/tools/checksum/luhn_text.h"

#include "core/lib/checksum/luhn.h"

namespace brambix::checksum {

Result<std::string> luhnValidationText(std::string_view digits) {
  if (digits.empty()) return std::string();
  const auto valid = luhnValid(digits);
  if (!valid) return valid.error();
  return std::string(valid.value() ? "Valid Luhn checksum" : "Invalid Luhn checksum");
}

Result<std::string> luhnAppendedText(std::string_view digits) {
  if (digits.empty()) return std::string();
  const auto digit = luhnCheckDigit(digits);
  if (!digit) return digit.error();
  return std::string(digits) + digit.value();
}

}  // namespace brambix::checksum
