/*
 * Turns number text into values. jsonNumberToDouble converts with fast_float, jsonNumberValue adds
 * an exact path for integers and gives nothing for texts a double cannot hold, and addJsonNumber
 * stores either the double or the text itself in the Document, counting the texts. radixToDecimal
 * turns hexadecimal, octal or binary digits of any length into decimal text through limbs of 10^9.
 */
#include "core/lib/json/number_text.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <fast_float/fast_float.h>

namespace brambix::json {

namespace {

constexpr std::string_view kMaxSafeInteger = "9007199254740991";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isIntegerText(std::string_view text) {
  std::size_t i = text.size() > 0 && text[0] == '-' ? 1 : 0;
  if (i == text.size()) return false;
  for (; i < text.size(); ++i) {
    if (!isDigit(text[i])) return false;
  }
  return true;
}

// Equal-length digit strings order as their values, so after the length check a string comparison
// suffices: "9007199254740992" exceeds, "9007199254740991" does not.
bool exceedsSafeInteger(std::string_view digits) {
  return digits.size() > kMaxSafeInteger.size() ||
         (digits.size() == kMaxSafeInteger.size() && digits > kMaxSafeInteger);
}

}  // namespace

double jsonNumberToDouble(std::string_view text) {
  // Correctly rounded, fast for the common cases, independent of the process
  // locale, and the same natively and in WebAssembly (whose strtod is slow).
  double value = 0;
  const auto result = fast_float::from_chars(text.data(), text.data() + text.size(), value);
  // Both an out-of-range report and an infinite result become an infinity with the text's own
  // sign.
  if (result.ec == std::errc::result_out_of_range || (result.ec == std::errc() && std::isinf(value))) {
    return text[0] == '-' ? -HUGE_VAL : HUGE_VAL;
  }
  return value;
}

std::optional<double> jsonNumberValue(std::string_view text) {
  // An integer within 2^53 - 1 is summed digit by digit with no rounding; "-0" gives -0.0 because
  // the zero is negated.
  if (isIntegerText(text)) {
    const std::string_view digits = text[0] == '-' ? text.substr(1) : text;
    if (exceedsSafeInteger(digits)) return std::nullopt;
    std::uint64_t magnitude = 0;
    for (char c : digits) magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
    const double value = static_cast<double>(magnitude);
    return text[0] == '-' ? -value : value;
  }
  const double value = jsonNumberToDouble(text);
  // An infinite result (a number too large for a double) gives nothing, so the caller keeps the
  // text exactly.
  if (std::isfinite(value)) return value;
  return std::nullopt;
}

ValueId addJsonNumber(Document& document, std::string_view text, std::uint32_t& exactNumbers) {
  if (const std::optional<double> value = jsonNumberValue(text)) return document.addNumber(*value);
  ++exactNumbers;
  return document.addExactNumber(text);
}

std::string radixToDecimal(std::string_view digits, unsigned radix) {
  // Little-endian limbs of nine decimal digits; the input is taken a few digits
  // at a time so that one pass over the limbs handles up to 28 bits.
  constexpr std::uint32_t kLimb = 1000000000;
  // Any radix other than 16 or 8 is read as binary, one bit per digit.
  const unsigned bitsPerDigit = radix == 16 ? 4 : radix == 8 ? 3 : 1;
  // At most 28 bits per step keeps limb << shift + carry within 64 bits, since each limb is below
  // 10^9 < 2^30. For "FF": 4 bits per digit, 7 digits per step, chunk 255, shift 8, limb 0 << 8 +
  // 255 gives "255".
  const std::size_t digitsPerStep = 28 / bitsPerDigit;
  std::vector<std::uint32_t> limbs{0};
  std::size_t i = 0;
  while (i < digits.size() && digits[i] == '0') ++i;
  while (i < digits.size()) {
    const std::size_t take = std::min(digitsPerStep, digits.size() - i);
    std::uint64_t chunk = 0;
    for (std::size_t k = 0; k < take; ++k, ++i) {
      const char c = digits[i];
      // Or-ing 0x20 lowercases a letter, so "A" and "a" both give 10.
      const unsigned value = isDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10;
      chunk = (chunk << bitsPerDigit) | value;
    }
    std::uint64_t carry = chunk;
    const unsigned shift = static_cast<unsigned>(take * bitsPerDigit);
    for (std::uint32_t& limb : limbs) {
      const std::uint64_t next = (static_cast<std::uint64_t>(limb) << shift) + carry;
      limb = static_cast<std::uint32_t>(next % kLimb);
      carry = next / kLimb;
    }
    while (carry) {
      limbs.push_back(static_cast<std::uint32_t>(carry % kLimb));
      carry /= kLimb;
    }
  }
  std::string out = std::to_string(limbs.back());
  for (std::size_t k = limbs.size() - 1; k-- > 0;) {
    const std::string part = std::to_string(limbs[k]);
    // Every limb below the top one is padded to its nine digits.
    out.append(9 - part.size(), '0');
    out += part;
  }
  return out;
}

}  // namespace brambix::json
