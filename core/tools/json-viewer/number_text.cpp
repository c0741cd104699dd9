#include "core/tools/json-viewer/number_text.h"

#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#if !defined(__EMSCRIPTEN__)
#include <charconv>
#include <clocale>
#include <locale.h>
#endif

#include "core/tools/json-viewer/powers_of_five.h"

namespace brambix::json {

namespace {

constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::uint64_t kMaxExactMantissa = 1ull << 53;
constexpr std::string_view kMaxSafeInteger = "9007199254740991";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The digits of a number in JSON form as w × 10^q, w holding at most 19
// significant digits; false when there are more (or nothing but zeros is known).
struct Decimal {
  bool negative = false;
  std::uint64_t w = 0;
  std::int64_t q = 0;
};

bool splitDecimal(std::string_view text, Decimal& out) {
  std::size_t i = 0;
  out.negative = i < text.size() && text[i] == '-';
  if (out.negative) ++i;
  int significant = 0;
  auto digit = [&](char c, bool fraction) {
    if (significant == 0 && c == '0') {
      if (fraction) --out.q;  // a zero before the first significant digit
      return true;
    }
    if (++significant > 19) return false;
    out.w = out.w * 10 + static_cast<unsigned>(c - '0');
    if (fraction) --out.q;
    return true;
  };
  for (; i < text.size() && isDigit(text[i]); ++i) {
    if (!digit(text[i], false)) return false;
  }
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && isDigit(text[i]); ++i) {
      if (!digit(text[i], true)) return false;
    }
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    std::int64_t written = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
      if (written < 100000000) written = written * 10 + (text[i] - '0');  // far beyond any double
    }
    out.q += negativeExponent ? -written : written;
  }
  return i == text.size();
}

double composeDouble(bool negative, std::uint64_t mantissa, std::int64_t biasedExponent) {
  const std::uint64_t bits = (mantissa & ((std::uint64_t{1} << 52) - 1)) |
                             (static_cast<std::uint64_t>(biasedExponent) << 52) |
                             (negative ? std::uint64_t{1} << 63 : 0);
  double value;  // (no std::bit_cast in the WebAssembly library)
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// w × 10^q correctly rounded, by one or two 64 × 64-bit products with the
// 128-bit power of five (Eisel and Lemire); false in the rare case the
// truncated product cannot decide, and for overflow.
bool eiselLemire(const Decimal& d, double& out) {
  if (d.w == 0 || d.q < kSmallestPowerOfTen) {
    out = d.negative ? -0.0 : 0.0;
    return true;
  }
  if (d.q > kLargestPowerOfTen) return false;
  using u128 = unsigned __int128;
  const PowerOfFive& power = kPowersOfFive[d.q - kSmallestPowerOfTen];
  int leadingZeros = std::countl_zero(d.w);
  const std::uint64_t w = d.w << leadingZeros;
  u128 product = static_cast<u128>(w) * power.high;
  auto upper = static_cast<std::uint64_t>(product >> 64);
  auto lower = static_cast<std::uint64_t>(product);
  if ((upper & 0x1FF) == 0x1FF) {
    const u128 second = static_cast<u128>(w) * power.low;
    const auto secondHigh = static_cast<std::uint64_t>(second >> 64);
    lower += secondHigh;
    if (secondHigh > lower) ++upper;
    if ((upper & 0x1FF) == 0x1FF && lower + w < lower) return false;  // still undecided
  }
  const std::uint64_t upperBit = upper >> 63;
  std::uint64_t mantissa = upper >> (upperBit + 9);
  leadingZeros += static_cast<int>(1 ^ upperBit);
  std::int64_t exponent = ((152170 + 65536) * d.q >> 16) + 1024 + 63 - leadingZeros;
  if (exponent <= 0) {  // subnormal or zero
    if (-exponent + 1 >= 64) {
      out = d.negative ? -0.0 : 0.0;
      return true;
    }
    mantissa >>= -exponent + 1;
    mantissa += mantissa & 1;
    mantissa >>= 1;
    exponent = mantissa < (std::uint64_t{1} << 52) ? 0 : 1;
    out = composeDouble(d.negative, mantissa, exponent);
    return true;
  }
  // Exactly halfway between two doubles: round to even (only small q can be exact).
  if (lower <= 1 && d.q >= -4 && d.q <= 23 && (mantissa & 3) == 1 &&
      (mantissa << (upperBit + 64 - 53 - 2)) == upper) {
    mantissa &= ~std::uint64_t{1};
  }
  mantissa += mantissa & 1;
  mantissa >>= 1;
  if (mantissa >= (std::uint64_t{1} << 53)) {
    mantissa = std::uint64_t{1} << 52;
    ++exponent;
  }
  if (exponent > 2046) return false;  // infinite: left to the library
  out = composeDouble(d.negative, mantissa, exponent);
  return true;
}

// Exact when the digits fit a double's mantissa and the power of ten is exact:
// one multiplication or division, hence one rounding (Clinger's fast path).
bool fastDouble(std::string_view text, double& out) {
  Decimal d;
  if (!splitDecimal(text, d)) return false;
  if (d.w <= kMaxExactMantissa && d.q >= -22 && d.q <= 22) {
    const double value = static_cast<double>(d.w);
    const double scaled = d.q < 0 ? value / kPowersOfTen[-d.q] : value * kPowersOfTen[d.q];
    out = d.negative ? -scaled : scaled;
    return true;
  }
  return eiselLemire(d, out);
}

double slowDouble(std::string_view text) {
#if !defined(__EMSCRIPTEN__)
  // Correctly rounded and independent of the process locale.
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec == std::errc() && result.ptr == text.data() + text.size()) return value;
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
  const std::string copy(text);
  return strtod_l(copy.c_str(), nullptr, cLocale);
#else
  // The WebAssembly library's strtod is exact and always reads "." as the point.
  const std::string copy(text);
  return std::strtod(copy.c_str(), nullptr);
#endif
}

bool isIntegerText(std::string_view text) {
  std::size_t i = text.size() > 0 && text[0] == '-' ? 1 : 0;
  if (i == text.size()) return false;
  for (; i < text.size(); ++i) {
    if (!isDigit(text[i])) return false;
  }
  return true;
}

bool exceedsSafeInteger(std::string_view digits) {
  return digits.size() > kMaxSafeInteger.size() ||
         (digits.size() == kMaxSafeInteger.size() && digits > kMaxSafeInteger);
}

}  // namespace

double jsonNumberToDouble(std::string_view text) {
  double value;
  if (fastDouble(text, value)) return value;
  return slowDouble(text);
}

ValueId addJsonNumber(Document& document, std::string_view text, std::uint32_t& exactNumbers) {
  if (isIntegerText(text)) {
    const std::string_view digits = text[0] == '-' ? text.substr(1) : text;
    if (exceedsSafeInteger(digits)) {
      ++exactNumbers;
      return document.addExactNumber(text);
    }
    std::uint64_t magnitude = 0;
    for (char c : digits) magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
    const double value = static_cast<double>(magnitude);
    return document.addNumber(text[0] == '-' ? -value : value);
  }
  const double value = jsonNumberToDouble(text);
  if (std::isfinite(value)) return document.addNumber(value);
  ++exactNumbers;
  return document.addExactNumber(text);
}

std::string radixToDecimal(std::string_view digits, unsigned radix) {
  // Little-endian limbs of nine decimal digits; the input is taken a few digits
  // at a time so that one pass over the limbs handles up to 28 bits.
  constexpr std::uint32_t kLimb = 1000000000;
  const unsigned bitsPerDigit = radix == 16 ? 4 : radix == 8 ? 3 : 1;
  const std::size_t digitsPerStep = 28 / bitsPerDigit;
  std::vector<std::uint32_t> limbs{0};
  std::size_t i = 0;
  while (i < digits.size() && digits[i] == '0') ++i;
  while (i < digits.size()) {
    const std::size_t take = std::min(digitsPerStep, digits.size() - i);
    std::uint64_t chunk = 0;
    for (std::size_t k = 0; k < take; ++k, ++i) {
      const char c = digits[i];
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
    out.append(9 - part.size(), '0');
    out += part;
  }
  return out;
}

}  // namespace brambix::json
