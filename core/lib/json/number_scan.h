// A number exactly as strict JSON writes it, scanned in place: where it ends, where
// its integer part ends, and the integer part's value when it is short enough to
// be exact (the readers and the streamed writer then need no conversion).
#pragma once

#include <cstdint>
#include <optional>

namespace brambix::json {

struct ScannedNumber {
  const char* end;          // just after the number
  const char* integerEnd;   // just after the integer part's digits
  std::uint64_t magnitude;  // the integer part's digits summed (exact up to 19 digits)
  bool negative;
  bool exponent;
  // An integer of up to 15 digits is exact in a double: magnitude is its value.
  bool shortInteger(const char* start) const {
    return end == integerEnd && integerEnd - start - (negative ? 1 : 0) <= 15;
  }
};

// Nothing when the text at `at` is no strict JSON number.
inline std::optional<ScannedNumber> scanJsonNumber(const char* at, const char* end) {
  ScannedNumber number{at, at, 0, *at == '-', false};
  const char* p = at;
  if (number.negative) ++p;
  if (p == end) return std::nullopt;
  if (*p == '0') {
    ++p;
  } else if (*p >= '1' && *p <= '9') {
    while (p < end && *p >= '0' && *p <= '9')
      number.magnitude = number.magnitude * 10 + static_cast<unsigned>(*p++ - '0');
  } else {
    return std::nullopt;
  }
  number.integerEnd = p;
  if (p < end && *p == '.') {
    const char* run = ++p;
    while (p < end && *p >= '0' && *p <= '9') ++p;
    if (p == run) return std::nullopt;
  }
  if (p < end && (*p == 'e' || *p == 'E')) {
    number.exponent = true;
    ++p;
    if (p < end && (*p == '+' || *p == '-')) ++p;
    const char* run = p;
    while (p < end && *p >= '0' && *p <= '9') ++p;
    if (p == run) return std::nullopt;
  }
  number.end = p;
  return number;
}

}  // namespace brambix::json
